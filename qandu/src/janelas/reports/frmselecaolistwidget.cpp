#include "reports/frmselecaolistwidget.h"

#include "core/sdebug.h"

frmSelecaoListWidget::frmSelecaoListWidget(QWidget* parent) : QDialog(parent)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    lstwLista->setSelectionMode(QAbstractItemView::MultiSelection);
    lstwLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

frmSelecaoListWidget::~frmSelecaoListWidget()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmSelecaoListWidget::setDados(const QStringList& nomes, const QList<uint32_t>& ids, const QString& titulo)
{
    setWindowTitle(titulo);
    lblNome->setText(titulo + QLatin1Char(':'));
    lstwLista->clear();
    for (int k = 0; k < nomes.size(); ++k) {
        auto* item = new QListWidgetItem(nomes.at(k), lstwLista);
        // An id list shorter than the names leaves the remaining items without an id.
        if (k < ids.size())
            item->setData(Qt::UserRole, ids.at(k));
    }
}

QList<QListWidgetItem*> frmSelecaoListWidget::getItensSelecionados() const
{
    return lstwLista->selectedItems();
}
