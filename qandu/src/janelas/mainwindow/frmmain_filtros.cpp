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

bool frmMain::filtroTextoVisivel() const
{
    return acaoFiltro->isChecked() && !barraFiltro->isHidden();
}

// The column filters ask for the text filter too: the box's text counts only while it is shown.
void frmMain::filtrar()
{
    emit filtrar(filtroTextoVisivel() ? txtFiltro->text() : QString());
}

// A text filter whose box is not on screen is taken off as "Mostrar tudo" takes it; the
// column filters shown apply again, and the box keeps its text.
void frmMain::removerFiltroOculto()
{
    if (filtroTextoVisivel() || !tbMonitor->temFiltroTexto())
        return;
    tbMonitor->removerFiltro();
    tbMonitor->filtrarColunas();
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
    removerFiltroOculto();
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
