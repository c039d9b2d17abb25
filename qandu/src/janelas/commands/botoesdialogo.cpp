#include "commands/botoesdialogo.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

#include "monitor/tabelamonitor.h"

BotoesDialogo criarOkCancelar(QDialog* janela)
{
    auto* ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tabelaMonitor::tr("&Ok"), janela);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                     tabelaMonitor::tr("&Cancelar"), janela);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    QObject::connect(ok, &QPushButton::clicked, janela, &QDialog::accept);
    QObject::connect(cancelar, &QPushButton::clicked, janela, &QDialog::reject);
    return {ok, cancelar};
}

QPushButton* adicionarOkCancelar(QDialog* janela, QBoxLayout* linha)
{
    const BotoesDialogo b = criarOkCancelar(janela);
    linha->addWidget(b.ok);
    linha->addWidget(b.cancelar);
    return b.ok;
}

QHBoxLayout* linhaOkCancelar(QDialog* janela, QPushButton** ok)
{
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    QPushButton* b = adicionarOkCancelar(janela, linha);
    if (ok)
        *ok = b;
    linha->addStretch();
    return linha;
}
