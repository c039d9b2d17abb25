#include "drivers/frmembarquemultiplosmotoristas.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>

#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "core/sdebug.h"
#include "drivers/filtromotoristas.h"
#include "widgets/medidas.h"
#include "ui_frmEmbarqueMultiplosMotoristas.h"
#include "widgets/telacarregando.h"

namespace {

// View permission of the two driver embark windows.
constexpr int BIT_EMBARQUE_MOTORISTA = 14;

// Columns of the drivers table.
enum { M_ID, M_NOME, M_LOGIN, M_CARTEIRA, M_ADMISSAO, M_TIPO, M_FILIAL, M_CLIENTE, M_IDCLIENTE, M_COLUNAS };
// Columns of the vehicle table.
enum { V_ID, V_PLACA, V_MODELO, V_RELATORIO, V_COLUNAS };

QTableWidgetItem* celula(const QString& texto)
{
    return new QTableWidgetItem(texto);
}

} // namespace

frmEmbarqueMultiplosMotoristas::frmEmbarqueMultiplosMotoristas(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmEmbarqueMultiplosMotoristas), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    connect(conf, &cliConf::closeLoadScreen, this, &frmEmbarqueMultiplosMotoristas::closeLoadScreen);
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this,
            &frmEmbarqueMultiplosMotoristas::gravacaoTerminada);
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this,
            &frmEmbarqueMultiplosMotoristas::motoristaExcluido);
    prepararTabelas();
    // Emptied and refilled at every batch: a line kept for it spares the window a relayout.
    ui->label_alert->setMinimumHeight(ui->label_alert->sizeHint().height());
    ui->label_alert->setText(QString());
    telaCarregando = new TelaCarregando;
}

frmEmbarqueMultiplosMotoristas::~frmEmbarqueMultiplosMotoristas()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete telaCarregando;
    delete ui;
}

QList<dadosVeiculo> frmEmbarqueMultiplosMotoristas::veiculosCompativeis(const QList<dadosVeiculo>& veiculos)
{
    static const QList<uint8_t> modelos{1, 8, 13, 22, 18, 15};
    QList<dadosVeiculo> r;
    for (const dadosVeiculo& v : veiculos)
        if (modelos.contains(v.getVeiEquipModelo()))
            r << v;
    return r;
}

void frmEmbarqueMultiplosMotoristas::prepararTabelas()
{
    QTableWidget* m = ui->tbwMotoristas;
    m->setColumnCount(M_COLUNAS);
    int coluna = 0;
    for (int largura : {100, 110, 150, 140, 150, 170, 170, 100, 100})
        m->setColumnWidth(coluna++, largura);
    m->setSelectionBehavior(QAbstractItemView::SelectRows);
    m->setSelectionMode(QAbstractItemView::SingleSelection);
    m->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m->setColumnHidden(M_ID, true);
    m->setColumnHidden(M_IDCLIENTE, true);

    QTableWidget* p = ui->tbwPlaca;
    p->setColumnCount(V_COLUNAS);
    coluna = 0;
    for (int largura : {80, 80, 100, 100})
        p->setColumnWidth(coluna++, largura);
    p->setSelectionBehavior(QAbstractItemView::SelectRows);
    p->setSelectionMode(QAbstractItemView::MultiSelection);
    p->setEditTriggers(QAbstractItemView::NoEditTriggers);
    p->setColumnHidden(V_ID, true);
    preencherMotoristas({});
    preencherVeiculos({});
    // Headers read whole, and each table asks the window for room for all its columns;
    // the narrow vehicle table always gets it, the drivers table scrolls when space is short.
    for (QTableWidget* t : {m, p}) {
        alargarColunasAosTitulos(t);
        t->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    }
    p->setSizePolicy(QSizePolicy::Minimum, p->sizePolicy().verticalPolicy());
    p->viewport()->installEventFilter(this);
}

bool frmEmbarqueMultiplosMotoristas::eventFilter(QObject* alvo, QEvent* evento)
{
    // A modal box blocks the window: the report buttons of the vehicle rows (two widgets a
    // row) do nothing with the notice, so it stops at their viewport.
    if ((evento->type() == QEvent::WindowBlocked || evento->type() == QEvent::WindowUnblocked)
        && alvo == ui->tbwPlaca->viewport())
        return true;
    return QDialog::eventFilter(alvo, evento);
}

void frmEmbarqueMultiplosMotoristas::tamanhoDeAbertura()
{
    // Once, before the first showing: later ones keep the size the operator left.
    if (tamanhoAjustado)
        return;
    tamanhoAjustado = true;
    // The tables measure their headers before the window asks them for room.
    for (QTableWidget* t : {ui->tbwMotoristas, ui->tbwPlaca})
        t->doItemsLayout();
    layout()->invalidate();
    QSize tamanho = size().expandedTo(sizeHint());
    if (const QScreen* tela = screen())
        tamanho = tamanho.boundedTo(tela->availableGeometry().size());
    resize(tamanho);
}

QDate frmEmbarqueMultiplosMotoristas::hoje() const
{
    return dataReferencia.isValid() ? dataReferencia : QDate::currentDate();
}

// --- opening and reset

void frmEmbarqueMultiplosMotoristas::show()
{
    SDEBUG(1, " %s\n", " > show()");
    listaClientes = conf->getClientes();
    listaVeiculos = veiculosCompativeis(conf->getVeiculos());
    limpar();
    if (!(conf->permissaoVisualizacao & (uint64_t(1) << BIT_EMBARQUE_MOTORISTA))) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    ui->groupBox_3->setVisible(true);
    ui->tbwPlaca->setVisible(true);
    for (QWidget* b : {ui->btnEmbarcarAdicionando, ui->btnEmbarcarSubistituindo, ui->btnDesembarcarMotoristaSel,
                       ui->btnDesembarcarTodos})
        b->setVisible(true);
    emit getMotoristas(this);
    telaCarregando->show();
}

void frmEmbarqueMultiplosMotoristas::closeLoadScreen(QObject* solicitante)
{
    if (solicitante != this)
        return;
    telaCarregando->close();
}

void frmEmbarqueMultiplosMotoristas::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    resultados.clear();
    preencherMotoristas({});
    preencherVeiculos({});
    ui->edtNome->clear();
    ui->edtFilial->clear();
    ui->cbTempoContratacao->clear();
    ui->cbTempoContratacao->addItems({tr("Selecione..."), tr("3 Meses"), tr("6 Meses"), tr("9 Meses"), tr("12 Meses"),
                                      tr("15 Meses"), tr("18 Meses"), tr("21 Meses"), tr("24 Meses"), tr("3 anos"),
                                      tr("4 anos"), tr("5 anos"), tr("mais de 5 anos")});
    ui->cbCarteira->clear();
    ui->cbCarteira->addItems({tr("Selecione..."), tr("A"), tr("AB"), tr("AC"), tr("AD"), tr("AE"), tr("B"), tr("C"),
                              tr("D"), tr("E")});
    ui->cbTipoMotorista->clear();
    ui->cbTipoMotorista->addItems({tr("Selecione..."), tr("Agregado"), tr("Terceiro"), tr("Funcionario")});
    preencherPlacas(listaVeiculos);
    ui->label_alert->clear();
    ui->cbCliente->clear();
    ui->cbCliente->addItem(tr("Selecione..."));
    for (const dadosCliente& c : listaClientes)
        ui->cbCliente->addItem(c.getClinome().trimmed(), c.getClioid());
    limparResultado();
}

void frmEmbarqueMultiplosMotoristas::adicionarResultado(const QString& resultado)
{
    resultados.append(resultado);
}

void frmEmbarqueMultiplosMotoristas::getMotoristasOk(uint16_t nrTicket, QList<QStringList> infoMotoristas)
{
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    SDEBUG(1, " > getMotoristasOk() %d\n", infoMotoristas.size());
    listaMotoristas.clear();
    // A driver deleted since the list was asked is left out.
    for (const QStringList& linha : infoMotoristas)
        if (linha.value(10).isEmpty() && !motoristasExcluidos.contains(linha.value(0).toUInt()))
            listaMotoristas << linha;
    preencherMotoristas(listaMotoristas);
    telaCarregando->close();
    tamanhoDeAbertura();
    QDialog::show();
}

// --- tables

void frmEmbarqueMultiplosMotoristas::preencherMotoristas(const QList<QStringList>& motoristas)
{
    QTableWidget* t = ui->tbwMotoristas;
    t->setUpdatesEnabled(false);
    t->clear();
    t->setHorizontalHeaderLabels({QStringLiteral("idMotorista"), tr("Nome"), tr("Login"), tr("Tipo de carteira"),
                                  tr("Data de admissão"), tr("Tipo de motorista"), tr("Filial"), tr("Cliente"),
                                  QStringLiteral("idCliente")});
    t->setRowCount(motoristas.size());
    QHash<uint32_t, QString> nomes;
    for (const dadosCliente& c : listaClientes)
        if (!nomes.contains(c.getClioid()))
            nomes.insert(c.getClioid(), c.getClinome());
    for (int i = 0; i < motoristas.size(); ++i) {
        const QStringList& l = motoristas.at(i);
        t->setItem(i, M_ID, celula(l.value(0)));
        t->setItem(i, M_NOME, celula(l.value(1)));
        t->setItem(i, M_LOGIN, celula(l.value(8)));
        t->setItem(i, M_CARTEIRA, celula(l.value(2)));
        t->setItem(i, M_ADMISSAO, celula(l.value(3)));
        t->setItem(i, M_TIPO, celula(l.value(4)));
        t->setItem(i, M_FILIAL, celula(l.value(6)));
        t->setItem(i, M_CLIENTE, celula(nomes.value(l.value(7).toUInt())));
        t->setItem(i, M_IDCLIENTE, celula(l.value(7)));
    }
    t->setUpdatesEnabled(true);
}

void frmEmbarqueMultiplosMotoristas::preencherVeiculos(const QList<dadosVeiculo>& veiculos)
{
    QTableWidget* t = ui->tbwPlaca;
    t->setUpdatesEnabled(false);
    t->clear();
    t->setHorizontalHeaderLabels({QStringLiteral("idVeiculo"), tr("Placa"), tr("Modelo"), tr("Relatorio")});
    t->setRowCount(veiculos.size());
    placasPretas = false;
    linhasFalha.clear();
    const QIcon icone(QPixmap(QStringLiteral(":/main/imagens/relatorio_motorista.png"), "PNG"));
    for (int i = 0; i < veiculos.size(); ++i) {
        const dadosVeiculo& v = veiculos.at(i);
        t->setItem(i, V_ID, celula(QString::number(v.getVeioid())));
        t->setItem(i, V_PLACA, celula(v.getVeiplaca()));
        t->setItem(i, V_MODELO, celula(v.getVeimodelo_marca()));
        auto* celulaBotao = new QWidget;
        auto* layout = new QHBoxLayout(celulaBotao);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignCenter);
        auto* botao = new QToolButton(celulaBotao);
        botao->setIcon(icone);
        botao->setProperty("veioid", v.getVeioid());
        connect(botao, &QToolButton::clicked, this, &frmEmbarqueMultiplosMotoristas::on_btn_relatorio_clicked);
        layout->addWidget(botao);
        t->setCellWidget(i, V_RELATORIO, celulaBotao);
    }
    t->setUpdatesEnabled(true);
}

void frmEmbarqueMultiplosMotoristas::preencherPlacas(const QList<dadosVeiculo>& veiculos)
{
    ui->cbPlaca->clear();
    ui->cbPlaca->addItem(tr("Selecione..."));
    for (const dadosVeiculo& v : veiculos)
        ui->cbPlaca->addItem(v.getVeiplaca(), v.getVeioid());
}

QList<QStringList> frmEmbarqueMultiplosMotoristas::motoristasDoCliente(uint32_t clioid) const
{
    QList<QStringList> r;
    for (const QStringList& l : listaMotoristas) {
        const uint32_t cliente = l.value(7).toUInt();
        if (cliente == clioid || cliente == 1)
            r << l;
    }
    return r;
}

QList<dadosVeiculo> frmEmbarqueMultiplosMotoristas::veiculosDoCliente(uint32_t clioid) const
{
    QList<dadosVeiculo> r;
    for (const dadosVeiculo& v : listaVeiculos)
        if (v.getVeiclioid() == clioid)
            r << v;
    return r;
}

dadosVeiculo frmEmbarqueMultiplosMotoristas::veiculoPorId(uint32_t veioid) const
{
    for (const dadosVeiculo& v : listaVeiculos)
        if (v.getVeioid() == veioid)
            return v;
    return dadosVeiculo();
}

QList<QStringList> frmEmbarqueMultiplosMotoristas::aplicarFiltros(const QList<QStringList>& motoristas) const
{
    filtroMotoristas::Filtro f;
    f.nome = ui->edtNome->text().simplified();
    f.filial = ui->edtFilial->text().simplified();
    if (ui->cbCarteira->currentIndex() > 0)
        f.carteira = ui->cbCarteira->currentText().simplified();
    if (ui->cbTipoMotorista->currentIndex() > 0)
        f.tipoMotorista = ui->cbTipoMotorista->currentText().simplified();
    f.periodo = qMax(0, ui->cbTempoContratacao->currentIndex());
    return filtroMotoristas::aplicar(motoristas, f, hoje());
}

uint32_t frmEmbarqueMultiplosMotoristas::clienteAtual() const
{
    return ui->cbCliente->currentData().toUInt();
}

// --- customer, plate and filters

void frmEmbarqueMultiplosMotoristas::on_cbCliente_activated(int index)
{
    const uint32_t clioid = ui->cbCliente->itemData(index).toUInt();
    if (index > 0) {
        preencherMotoristas(aplicarFiltros(motoristasDoCliente(clioid)));
        preencherPlacas(veiculosDoCliente(clioid));
        ui->tbwMotoristas->setSelectionMode(QAbstractItemView::MultiSelection);
    } else {
        preencherMotoristas(aplicarFiltros(listaMotoristas));
        ui->tbwMotoristas->setSelectionMode(QAbstractItemView::SingleSelection);
        preencherPlacas(listaVeiculos);
    }
    preencherVeiculos(veiculosDoCliente(clioid));
}

void frmEmbarqueMultiplosMotoristas::on_btnPesquisar_clicked()
{
    if (ui->cbCliente->currentIndex() > 0)
        preencherMotoristas(aplicarFiltros(motoristasDoCliente(clienteAtual())));
    else
        preencherMotoristas(aplicarFiltros(listaMotoristas));
}

void frmEmbarqueMultiplosMotoristas::on_btnLimpar_clicked()
{
    ui->edtNome->clear();
    ui->edtFilial->clear();
    ui->cbCarteira->setCurrentIndex(0);
    ui->cbTempoContratacao->setCurrentIndex(0);
    ui->cbTipoMotorista->setCurrentIndex(0);
    if (ui->cbCliente->currentIndex() > 0)
        preencherMotoristas(motoristasDoCliente(clienteAtual()));
    else
        preencherMotoristas(listaMotoristas);
    limparResultado();
}

void frmEmbarqueMultiplosMotoristas::on_tbwMotoristas_clicked(const QModelIndex& index)
{
    if (ui->cbCliente->currentIndex() != 0 || !index.isValid())
        return;
    const QTableWidgetItem* item = ui->tbwMotoristas->item(index.row(), M_IDCLIENTE);
    if (item)
        selecionarCliente(item->text().toUInt());
}

void frmEmbarqueMultiplosMotoristas::selecionarCliente(uint32_t clioid)
{
    int indice = -1;
    for (int i = 0; i < ui->cbCliente->count(); ++i)
        if (ui->cbCliente->itemData(i).isValid() && ui->cbCliente->itemData(i).toUInt() == clioid) {
            indice = i;
            break;
        }
    ui->cbCliente->setCurrentIndex(indice);
    on_cbCliente_activated(indice);
}

void frmEmbarqueMultiplosMotoristas::on_cbPlaca_activated(int index)
{
    const bool clienteEscolhido = ui->cbCliente->currentIndex() > 0;
    if (index > 0 && !clienteEscolhido) {
        const uint32_t clioid = veiculoPorId(ui->cbPlaca->itemData(index).toUInt()).getVeiclioid();
        preencherPlacas(veiculosDoCliente(clioid));
        selecionarCliente(clioid);
    } else if (index > 0) {
        preencherVeiculos({veiculoPorId(ui->cbPlaca->itemData(index).toUInt())});
    } else {
        preencherVeiculos(veiculosDoCliente(clienteAtual()));
    }
}

void frmEmbarqueMultiplosMotoristas::on_btn_relatorio_clicked()
{
    const QObject* botao = sender();
    if (botao)
        emit recuperaRelatorioMotoristasEmbarcados(botao->property("veioid").toUInt());
}

void frmEmbarqueMultiplosMotoristas::on_frmEmbarqueMultiplosMotoristas_finished(int result)
{
    Q_UNUSED(result);
    ultimosVeiculos.clear();
    ultimosMotoristas.clear();
    ultimoTipo = NENHUM;
}
