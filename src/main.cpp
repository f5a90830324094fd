// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"
#include "cli/cliparse.h"
#include "core/outsidetext.h"
#include "i18n/language.h"
#include "ui/fontpreload.h"
#include "ui/startup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// The offscreen platform notes on standard error that it made up a runtime
// folder, and libpng repeats a failed write that we report with its reason;
// a script reading the messages of the command line wants only ours.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg
        && (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))
            || message.startsWith(QLatin1String("libpng error"))))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The command line makes its pictures without a window and without a
// display: unless a platform is chosen, the offscreen one is used.
int RunWithoutWindow(int argc, char* argv[])
{
    bool platformGiven = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i) {
        const QByteArray word(argv[i]);
        platformGiven = platformGiven || word == "-platform" || word == "--platform";
    }
    if (!platformGiven)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);
    QGuiApplication app(argc, argv);
    NameApplication();
    InstallSystemTranslations();
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Qt has taken its own options out of argv. Its arguments() would turn
    // bytes that are not UTF-8 into U+FFFD, and a file name would lose them.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << FileNameFromBytes(argv[i]);
    return RunCommandLine(arguments, out, err);
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << FileNameFromBytes(argv[i]);
    const QString sessionFile = SessionFileArgument(arguments);
    if (sessionFile.isEmpty() && WantsCommandLine(arguments))
        return RunWithoutWindow(argc, argv);

    TFontPreload fonts;
    QApplication app(argc, argv);
    NameApplication();
    // Loading the translations needs no font: it runs while the fonts load.
    InstallSystemTranslations();
    fonts.Wait();
    const std::unique_ptr<TApplicationWindows> windows = StartWindows(sessionFile);
    return app.exec();
}
