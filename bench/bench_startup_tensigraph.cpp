// Start-up of the program's own window: builds the windows the way main.cpp
// does, shows the main window and exits after its first paint.
#include "first_paint.h"
#include "ui/dialogs.h"
#include "ui/help.h"
#include "ui/muscles.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tensigraph"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));

    TQtDialogs dialogs;
    TfMuscles fMuscles(&dialogs);
    TfHelp fHelp;
    fMuscles.SetHelpWindow(&fHelp);
    new TQuitAfterFirstPaint(&fMuscles);
    fMuscles.show();
    const int result = app.exec();
    PrintSizeIfAsked(argc, argv, fMuscles);
    return result;
}
