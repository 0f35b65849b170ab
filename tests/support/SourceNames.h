#pragma once
// Names the program's own sources declare, read from src/ (comments and macro definitions left out):
// what a test walks is checked against what the code holds.

#include <QRegularExpression>
#include <QStringList>

// The first capture of each match of the pattern in the files of src/, sorted, each once.
QStringList namesInSources(const QRegularExpression& pattern);
