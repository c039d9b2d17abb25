#include "map/frmlocalizarendereco.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include "state/cliconf.h"
#include "core/funcoes.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"

namespace {

const int COL_LONGITUDE = 3;
const int COL_LATITUDE = 4;

} // namespace

frmLocalizarEndereco::frmLocalizarEndereco(QWidget* parent, cliConf* c) : QDialog(parent), conf(c)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Pesquisar endereço"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/pesquisar_endereco.png")));
    auto* grade = new QGridLayout(this);
    ledUf = new QLineEdit(this);
    ledCidade = new QLineEdit(this);
    ledRua = new QLineEdit(this);
    auto* btnPesquisar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/pesquisar_endereco.png")),
                                         tr("&Pesquisar"), this);
    btnLimpar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/filtrar_limpar.png")), tr("&Limpar"), this);
    btnLimpar->setObjectName(QStringLiteral("btnLimpar"));
    tbwResultado = new QTableWidget(this);
    tbwResultado->setObjectName(QStringLiteral("tbwResultado"));
    tbwResultado->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbwResultado->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbwResultado->setSelectionMode(QAbstractItemView::SingleSelection);
    tbwResultado->setSortingEnabled(true);
    btnVerMapa = new QPushButton(QIcon(QStringLiteral(":/main/imagens/mapa.png")), tr("&Ver no mapa"), this);
    btnVerMapa->setObjectName(QStringLiteral("btnVerMapa"));
    auto* btnFechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("&Fechar"), this);
    grade->addWidget(new QLabel(tr("UF"), this), 0, 0, 1, 1);
    grade->addWidget(ledUf, 0, 1, 1, 1);
    grade->addWidget(new QLabel(tr("Cidade"), this), 0, 2, 1, 2);
    grade->addWidget(ledCidade, 0, 4, 1, 1);
    grade->addWidget(new QLabel(tr("Rua"), this), 1, 0, 1, 1);
    grade->addWidget(ledRua, 1, 1, 1, 4);
    grade->addWidget(btnPesquisar, 2, 0, 1, 2, Qt::AlignCenter);
    grade->addWidget(btnLimpar, 2, 3, 1, 2, Qt::AlignCenter);
    grade->addWidget(tbwResultado, 3, 0, 1, 5);
    grade->addWidget(btnVerMapa, 4, 0, 1, 2, Qt::AlignCenter);
    grade->addWidget(btnFechar, 4, 3, 1, 2, Qt::AlignCenter);
    connect(btnPesquisar, &QPushButton::clicked, this, &frmLocalizarEndereco::getMapaEndereco);
    connect(btnLimpar, &QPushButton::clicked, this, &frmLocalizarEndereco::btnLimpar_clicked);
    connect(btnVerMapa, &QPushButton::clicked, this, &frmLocalizarEndereco::btnVerMapa_clicked);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    connect(tbwResultado, &QTableWidget::itemDoubleClicked, this, &frmLocalizarEndereco::tbwResultado_itemDoubleClicked);
    tbwResultado_criarColunas();
}

frmLocalizarEndereco::~frmLocalizarEndereco()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmLocalizarEndereco::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    btnLimpar_clicked();
    tbwResultado->setRowCount(0);
}

void frmLocalizarEndereco::show()
{
    tbwResultado->setRowCount(0);
    QDialog::show();
}

void frmLocalizarEndereco::tbwResultado_criarColunas()
{
    tbwResultado->setRowCount(1);
    const QStringList titulos = {tr("UF"), tr("Cidade"), tr("Rua"), tr("Longitude"), tr("Latitude")};
    for (int i = 0; i < titulos.size(); ++i) {
        tbwResultado->insertColumn(i);
        tbwResultado->setHorizontalHeaderItem(i, new QTableWidgetItem(titulos.at(i)));
    }
    tbwResultado->removeRow(0);
    tbwResultado->resizeColumnsToContents();
}

void frmLocalizarEndereco::getMapaEndereco()
{
    if (ledUf->text().trimmed().isEmpty() || ledCidade->text().trimmed().isEmpty()) {
        QMessageBox::critical(this, tr("Erro na consulta"), tr("Os campos UF e Cidade são obrigatórios!"));
        return;
    }
    // The fields as searched: typing on while the connection comes changes nothing of it.
    pesquisa = QStringList{ledUf->text().trimmed(), ledCidade->text().trimmed(), ledRua->text().trimmed()};
    emit report(this);
}

void frmLocalizarEndereco::reportOk(uint16_t nrTicket, tcpClient* conexao)
{
    if (!conexao || conf->getComando(nrTicket).solicitante != this || pesquisa.size() != 3)
        return;
    conexao->getMapaEndereco(this, pesquisa.at(0), pesquisa.at(1), pesquisa.at(2), 0);
}

void frmLocalizarEndereco::getMapaEnderecoOk(uint16_t nrTicket, const QStringList& ufs, const QStringList& cidades,
                                             const QStringList& ruas, const QList<uint32_t>&,
                                             const QList<double>& longitudes, const QList<double>& latitudes)
{
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    tbwResultado->setRowCount(0);
    tbwResultado->setSortingEnabled(false);
    for (int i = 0; i < ufs.size(); ++i) {
        tbwResultado->insertRow(i);
        tbwResultado->setItem(i, 0, new QTableWidgetItem(ufs.at(i)));
        tbwResultado->setItem(i, 1, new QTableWidgetItem(cidades.value(i)));
        tbwResultado->setItem(i, 2, new QTableWidgetItem(ruas.value(i)));
        auto* lon = new QTableWidgetItem(longitudeGMS(longitudes.value(i)));
        lon->setData(Qt::UserRole, longitudes.value(i));
        tbwResultado->setItem(i, COL_LONGITUDE, lon);
        auto* lat = new QTableWidgetItem(latitudeGMS(latitudes.value(i)));
        lat->setData(Qt::UserRole, latitudes.value(i));
        tbwResultado->setItem(i, COL_LATITUDE, lat);
    }
    tbwResultado->resizeRowsToContents();
    tbwResultado->resizeColumnsToContents();
    tbwResultado->setSortingEnabled(true);
}

void frmLocalizarEndereco::btnLimpar_clicked()
{
    ledUf->clear();
    ledCidade->clear();
    ledRua->clear();
}

void frmLocalizarEndereco::btnVerMapa_clicked()
{
    const int linha = tbwResultado->currentRow();
    if (linha < 0)
        return;
    QTableWidgetItem* lat = tbwResultado->item(linha, COL_LATITUDE);
    QTableWidgetItem* lon = tbwResultado->item(linha, COL_LONGITUDE);
    if (!lat) {
        SDEBUG(1, " %s\n", "item latitude inválido");
        return;
    }
    if (!lon) {
        SDEBUG(1, " %s\n", "item longitude inválido");
        return;
    }
    emit verMapa(lat->data(Qt::UserRole).toDouble(), lon->data(Qt::UserRole).toDouble(), true, 1220);
}

void frmLocalizarEndereco::tbwResultado_itemDoubleClicked(QTableWidgetItem*)
{
    btnVerMapa_clicked();
}
