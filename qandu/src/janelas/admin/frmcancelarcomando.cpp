#include "admin/frmcancelarcomando.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "state/cliconf.h"
#include "core/sdebug.h"

namespace {
// The list of a vehicle's pending commands.
constexpr uint32_t CODIGO_LISTA = 71;
} // namespace

frmCancelarComando::frmCancelarComando(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    setWindowTitle(tr("Cancelar Comando"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    SDEBUG(1, " %s\n", "> Criando objeto");

    gridLayout = new QGridLayout(this);
    tbwComandos = new QTableWidget(this);
    tbwComandos->setObjectName(QStringLiteral("tbwComandos"));
    tbwComandos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbwComandos->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbwComandos->setSelectionMode(QAbstractItemView::SingleSelection);
    tbwComandos->setSortingEnabled(true);
    criarColunas();

    btnFechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setDefault(true);
    btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar_comando.png")),
                                  tr("&Cancelar comando"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));

    gridLayout->addWidget(tbwComandos, 0, 0, 1, 2);
    gridLayout->addWidget(btnCancelar, 1, 0);
    gridLayout->addWidget(btnFechar, 1, 1);

    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &frmCancelarComando::btnCancelar_clicked);
}

frmCancelarComando::~frmCancelarComando()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCancelarComando::criarColunas()
{
    cabecalho = QStringList{tr("Login"), tr("Comando"), tr("Parâmetros"), tr("Data de Envio")};
    tbwComandos->insertRow(0);
    for (int i = 0; i < cabecalho.size(); ++i) {
        tbwComandos->insertColumn(i);
        tbwComandos->setHorizontalHeaderItem(i, new QTableWidgetItem(cabecalho.at(i)));
    }
    tbwComandos->removeRow(0);
    tbwComandos->resizeColumnsToContents();
    tbwComandos->resizeRowsToContents();
}

void frmCancelarComando::limpar()
{
    tbwComandos->clear();
    tbwComandos->setRowCount(0);
    tbwComandos->setColumnCount(0);
    criarColunas();
}

void frmCancelarComando::getComandosPendentesOk(uint16_t nrTicket, QList<uint64_t> lstComoids,
                                                QList<uint32_t> lstLogoids, QStringList lstLogins,
                                                QStringList lstComandos, QStringList lstDtEnvio,
                                                QStringList lstParametros)
{
    SDEBUG(1, " %s\n", "getComandosPendentesOk()");
    // Only the answer to the last list asked fills the window: a late one for another
    // vehicle neither refills nor retitles it.
    if (!ultimoPedido(nrTicket))
        return;
    // The monitor table asks; the vehicle is the request's own datum.
    veioid = conf->getComando(nrTicket).dados.toUInt();
    setWindowTitle(tr("Cancelar Comando") + QStringLiteral(" - ") + conf->getVeiculo(veioid).getVeiplaca());
    limpar();
    tbwComandos->setSortingEnabled(false);
    for (int i = 0; i < lstComoids.size(); ++i) {
        tbwComandos->insertRow(i);
        auto* login = new QTableWidgetItem(lstLogins.value(i));
        login->setData(Qt::UserRole, uint(lstLogoids.value(i)));
        auto* comando = new QTableWidgetItem(lstComandos.value(i));
        comando->setData(Qt::UserRole, qulonglong(lstComoids.at(i)));
        tbwComandos->setItem(i, 0, login);
        tbwComandos->setItem(i, 1, comando);
        tbwComandos->setItem(i, 2, new QTableWidgetItem(lstParametros.value(i)));
        tbwComandos->setItem(i, 3, new QTableWidgetItem(lstDtEnvio.value(i)));
    }
    tbwComandos->resizeColumnsToContents();
    tbwComandos->resizeRowsToContents();
    tbwComandos->setSortingEnabled(true);
    tbwComandos->selectRow(0);
    show();
}

bool frmCancelarComando::ultimoPedido(uint16_t nrTicket)
{
    if (conf->getComando(nrTicket).comando != CODIGO_LISTA)
        return false;
    // Tickets are handed out in order: a list asked after this one has a later ticket.
    for (int t = int(nrTicket) + 1; t < conf->quantidadeComandos(); ++t)
        if (conf->getComando(uint16_t(t)).comando == CODIGO_LISTA)
            return false;
    return true;
}

void frmCancelarComando::btnCancelar_clicked()
{
    SDEBUG(1, " %s\n", "btnCancelar_clicked");
    const int linha = tbwComandos->currentRow();
    if (linha < 0)
        return;
    const QTableWidgetItem* login = tbwComandos->item(linha, 0);
    const QTableWidgetItem* comando = tbwComandos->item(linha, 1);
    if (!login || !comando)
        return;
    emit cancelarComando(this, comando->data(Qt::UserRole).toULongLong(), login->data(Qt::UserRole).toUInt(),
                         veioid);
}

void frmCancelarComando::cancelarComandoOk(uint16_t, uint64_t comoid)
{
    SDEBUG(1, " %s\n", "cancelarComandoOk()");
    for (int i = 0; i < tbwComandos->rowCount(); ++i) {
        const QTableWidgetItem* comando = tbwComandos->item(i, 1);
        if (comando && comando->data(Qt::UserRole).toULongLong() == comoid) {
            tbwComandos->removeRow(i);
            return;
        }
    }
    tbwComandos->resizeColumnsToContents();
    tbwComandos->resizeRowsToContents();
}
