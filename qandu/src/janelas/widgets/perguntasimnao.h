#ifndef PERGUNTASIMNAO_H
#define PERGUNTASIMNAO_H

#include <QString>

class QWidget;

// The confirmation box of the windows: a question with two text buttons, the first
// (sim) being the default; true only when that one was pressed.
bool perguntarSimNao(QWidget* pai, const QString& titulo, const QString& texto, const QString& sim,
                     const QString& nao);

#endif // PERGUNTASIMNAO_H
