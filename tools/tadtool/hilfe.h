#pragma once
// tadtool's help, its manual page and its bash completion, all made from
// the command table (befehle()) and the option table (optionen()) with the
// help lines their rows name, so that none of them can know less than the
// tool. The build makes the manual page and the completion
// (tadtool-dokumente); hilfeLuecke() fails it when the help leaves out a
// command or an option.
//
// A command's lines read "  NAME ARGUMENTS  what it does": the call up to
// the first two blanks, longer descriptions on lines below that begin with
// more blanks. The options a command takes are the ones its lines name;
// "--firmware", "--help" and "--version" have lines of their own.

#include <QString>

namespace tadtool {

// What --help writes.
QString hilfeText();

// Empty when the help names every command and every option the tables
// know, and no option they do not know; the message otherwise.
QString hilfeLuecke();

// The manual page: vorlage is its frame in troff, with @BEFEHLE@,
// @OPTIONEN@, @VIELE@ (the help's text on many files) and @VERSION@ to be
// filled in.
QString manSeite(const QString &vorlage);

// The bash completion of tadtool: commands, each command's options, the
// values of an option that takes one of a list, files of the right kind.
QString vervollstaendigung();

} // namespace tadtool
