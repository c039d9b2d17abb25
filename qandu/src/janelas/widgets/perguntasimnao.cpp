#include "widgets/perguntasimnao.h"

#include <QMessageBox>
#include <QPushButton>

bool perguntarSimNao(QWidget* pai, const QString& titulo, const QString& texto, const QString& sim,
                     const QString& nao)
{
    QMessageBox caixa(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, pai);
    QPushButton* botaoSim = caixa.addButton(sim, QMessageBox::YesRole);
    caixa.addButton(nao, QMessageBox::NoRole);
    caixa.setDefaultButton(botaoSim);
    caixa.exec();
    return caixa.clickedButton() == botaoSim;
}
