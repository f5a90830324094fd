#include "ui/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    NameApplication();
    const std::unique_ptr<TApplicationWindows> windows = StartWindows();
    return app.exec();
}
