#pragma once

#include <QString>

// Why a file could not be read or written, in German whatever the system's
// message language: the text for a system error number (errno).
QString fileErrorText(int errorNumber);

// The reason a file at path could not be written, from the error number
// seen right after the failing call; where that is 0 (the toolkit refused
// before asking the system) the path itself is looked at.
QString writeFailureText(int errorNumber, const QString& path);
