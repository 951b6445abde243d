#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QGuiApplication;

// The command-line tools' (doravel3-sheet, doravel3-cut) shared start-up and reading of their
// arguments; each tool keeps its own help text, options and exit statuses.
namespace CommandLine {

// The tool's application object, made so that no window is ever opened (the offscreen platform
// unless one is set) and standard error carries the tool's own messages only (Qt's notes with
// DORAVEL_DEBUG); the program's resources registered. `argc` lives as long as the object.
std::unique_ptr<QGuiApplication> start(int& argc, char** argv);

// One message line on standard error.
void printError(const QString& message);

// True when the arguments ask for the help text, written then on standard output.
bool helpShown(const QStringList& args, const char* help);

// Takes `option FILE` out of the arguments into `path` (left as it is when the option is absent).
// False, with "`option` needs a file name" on standard error, when no file name follows it.
bool takeFileOption(QStringList& args, const QString& option, QString& path);

} // namespace CommandLine
