// The monitor's text filter, the column filter row and the column check boxes.
#include "mainwindow/frmmain.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QStackedWidget>

#include "monitor/filteredtablewidget.h"
#include "monitor/tabelamonitor.h"
#include "widgets/scheckcoluna.h"
#include "widgets/stoolbar.h"

void frmMain::filtrar()
{
    emit filtrar(txtFiltro->text());
}

void frmMain::limparFiltros()
{
    txtFiltro->clear();
}

void frmMain::processarFiltros()
{
    const bool texto = acaoFiltro->isChecked();
    const bool colunas = acaoFiltroColunas->isChecked();
    barraFiltro->setVisible(texto || colunas);
    containerFiltro->setVisible(colunas);
    if (texto)
        pilhaFiltro->setCurrentIndex(0);
    else if (colunas)
        pilhaFiltro->setCurrentIndex(1);
    if (!colunas)
        filtroColunas->limparFiltros();
}

void frmMain::colunaAlterado(sCheckColuna* item, int state)
{
    const int coluna = caixasColunas.indexOf(item);
    if (coluna < 0)
        return;
    tbMonitor->ocultarColuna(coluna, state != Qt::Checked);
}
