#include "monitor/frmrelatoriogrupopontosatual.h"

#include <QCoreApplication>

#include "state/cliconf.h"

frmRelatorioGrupoPontosAtual::frmRelatorioGrupoPontosAtual(QWidget* parent, cliConf* c) : QDialog(parent), conf(c)
{
    setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    tblwGrupoPontosAtual->setColumnCount(3);
    tblwGrupoPontosAtual->setColumnWidth(0, 30);
    tblwGrupoPontosAtual->setColumnWidth(1, 250);
    tblwGrupoPontosAtual->setColumnWidth(2, 180);
}

frmRelatorioGrupoPontosAtual::~frmRelatorioGrupoPontosAtual() = default;

void frmRelatorioGrupoPontosAtual::carregarDados(uint32_t, const QString& nomeLayout, const QList<uint32_t>& ids,
                                                 const QStringList& nomesPontos, const QStringList& nomesGrupos)
{
    lblNomeLayout->setText(QCoreApplication::translate("dlgRelatorioGrupoPontosAtual", "Layout") + QStringLiteral(": ")
                           + nomeLayout);
    QTableWidget* t = tblwGrupoPontosAtual;
    t->clear();
    t->setRowCount(ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        // A shorter list leaves its cells empty.
        const QString grupo = nomesGrupos.value(i);
        t->setItem(i, 0, new QTableWidgetItem(QString::number(ids.at(i))));
        t->setItem(i, 1, new QTableWidgetItem(nomesPontos.value(i)));
        t->setItem(i, 2, new QTableWidgetItem(conf && !grupo.isEmpty() ? conf->traduzirTipoPontoReferencia(grupo)
                                                                       : grupo));
    }
    t->setColumnHidden(0, true);
    t->setHorizontalHeaderLabels({QStringLiteral("Id"),
                                  QCoreApplication::translate("dlgRelatorioGrupoPontosAtual", "Nome do Ponto"),
                                  QCoreApplication::translate("dlgRelatorioGrupoPontosAtual", "Nome do Grupo")});
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    show();
}
