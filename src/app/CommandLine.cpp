#include "app/CommandLine.h"

#include "session/Resources.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>

namespace CommandLine {

namespace {

void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("DORAVEL_DEBUG"))
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

} // namespace

std::unique_ptr<QGuiApplication> start(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQtMessages);
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    RegisterResources();
    return app;
}

void printError(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

bool helpShown(const QStringList& args, const char* help) {
    if (!args.contains(QStringLiteral("--help")) && !args.contains(QStringLiteral("-h"))) return false;
    std::fputs(help, stdout);
    return true;
}

bool takeFileOption(QStringList& args, const QString& option, QString& path) {
    const qsizetype at = args.indexOf(option);
    if (at < 0) return true;
    if (at + 1 >= args.size()) {
        printError(option + QStringLiteral(" needs a file name"));
        return false;
    }
    path = args.at(at + 1);
    args.remove(at, 2);
    return true;
}

} // namespace CommandLine
