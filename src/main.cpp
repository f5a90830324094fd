#include "ui/dialogs.h"
#include "ui/help.h"
#include "ui/muscles.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tensigraph"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tensigraph.Tensigraph"));

    TQtDialogs dialogs;
    TfMuscles fMuscles(&dialogs);
    TfHelp fHelp;
    fMuscles.SetHelpWindow(&fHelp);
    fMuscles.show();
    return app.exec();
}
