#include "map/frmconfigurariconeveiculo.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "widgets/esperagravacao.h"

namespace {

const uint16_t CMD_COR_ICONE = 274;

QString tipoCorIcone()
{
    return QStringLiteral("corIconeVeiculos");
}

} // namespace

frmConfigurarIconeVeiculo::frmConfigurarIconeVeiculo(QWidget* parent, cliConf* c) : QDialog(parent), conf(c)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setObjectName(QStringLiteral("dlgConfigurarIconeVeiculo"));
    setWindowTitle(tr("Configurar ícone veículo"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/veiculo_0.png")));
    resize(459, 428);
    auto* caixa = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(tr("Filtro"), this);
    grupo->setMaximumHeight(65);
    auto* filtro = new QHBoxLayout(grupo);
    ledtTexto = new QLineEdit(grupo);
    auto* tbtnFiltrar = new QToolButton(grupo);
    tbtnFiltrar->setIcon(QIcon(QStringLiteral(":/main/imagens/filtrar.png")));
    auto* tbtnFiltroLimpar = new QToolButton(grupo);
    tbtnFiltroLimpar->setIcon(QIcon(QStringLiteral(":/main/imagens/filtrar_limpar.png")));
    filtro->addWidget(new QLabel(tr("Texto:"), grupo));
    filtro->addWidget(ledtTexto);
    filtro->addWidget(tbtnFiltrar);
    filtro->addWidget(tbtnFiltroLimpar);
    caixa->addWidget(grupo);
    caixa->addWidget(new QLabel(tr("Selecione o(s) veículo(s):"), this));
    lstwVeiculos = new QListWidget(this);
    lstwVeiculos->setSelectionMode(QAbstractItemView::MultiSelection);
    lstwVeiculos->setSortingEnabled(true);
    caixa->addWidget(lstwVeiculos);
    auto* linha = new QHBoxLayout;
    cmbIcone = new QComboBox(this);
    btnAlterarIcone = new QPushButton(QIcon(QStringLiteral(":/main/imagens/editar.png")), tr("Alterar ícone"), this);
    linha->addWidget(new QLabel(tr("Selecione o ícone:"), this));
    linha->addWidget(cmbIcone);
    linha->addWidget(btnAlterarIcone);
    linha->addStretch();
    caixa->addLayout(linha);
    auto* rodape = new QHBoxLayout;
    auto* fechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("&Fechar"), this);
    rodape->addStretch();
    rodape->addWidget(fechar);
    rodape->addStretch();
    caixa->addLayout(rodape);
    connect(tbtnFiltrar, &QToolButton::clicked, this, &frmConfigurarIconeVeiculo::on_tbtnFiltrar_clicked);
    connect(tbtnFiltroLimpar, &QToolButton::clicked, this, &frmConfigurarIconeVeiculo::on_tbtnFiltroLimpar_clicked);
    connect(btnAlterarIcone, &QPushButton::clicked, this, &frmConfigurarIconeVeiculo::on_btnAlterarIcone_clicked);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    // A change the link gave up on is undone as a refused one.
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this,
            [this](const QString& tipo, uint32_t, int resultado, uint16_t ticket) {
                if (tipo == tipoCorIcone() && resultado == gravacoesPendentes::Perdida)
                    desfazer(indiceDe(ticket));
            });

    cmbIcone->addItem(tr("Selecione..."));
    const QList<QPair<const char*, int>> cores = {
        {QT_TR_NOOP("Amarelo"), 10}, {QT_TR_NOOP("Azul"), 2},    {QT_TR_NOOP("Branco"), 9},
        {QT_TR_NOOP("Cian"), 4},     {QT_TR_NOOP("Cinza"), 5},   {QT_TR_NOOP("Laranja"), 0},
        {QT_TR_NOOP("Marrom"), 3},   {QT_TR_NOOP("Preto"), 1},   {QT_TR_NOOP("Violeta"), 7},
        {QT_TR_NOOP("Verde"), 6},    {QT_TR_NOOP("Vermelho"), 8}};
    for (const auto& c : cores)
        cmbIcone->addItem(QIcon(QStringLiteral(":/main/imagens/veiculo_%1.png").arg(c.second)), tr(c.first), c.second);
}

frmConfigurarIconeVeiculo::~frmConfigurarIconeVeiculo()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmConfigurarIconeVeiculo::limpar()
{
    ledtTexto->clear();
    lstwVeiculos->clear();
    cmbIcone->setCurrentIndex(0);
}

int frmConfigurarIconeVeiculo::exec()
{
    limpar();
    carregarVeiculos();
    return QDialog::exec();
}

void frmConfigurarIconeVeiculo::carregarVeiculos()
{
    const QList<dadosVeiculo> veiculos = conf->getVeiculos();
    lstwVeiculos->clear();
    for (const dadosVeiculo& v : veiculos) {
        const dadosCliente cliente = conf->getCliente(v.getVeiclioid());
        auto* item = new QListWidgetItem(
            QIcon(QStringLiteral(":/main/imagens/veiculo_%1.png").arg(v.getVeiCorIcone())),
            v.getVeiplaca() + QStringLiteral(" - ") + cliente.getClinome() + QStringLiteral(" - ") + v.getVeicor());
        item->setData(Qt::UserRole, v.getVeioid());
        lstwVeiculos->addItem(item);
    }
}

void frmConfigurarIconeVeiculo::on_tbtnFiltrar_clicked()
{
    for (int i = lstwVeiculos->count() - 1; i >= 0; --i)
        if (!lstwVeiculos->item(i)->text().contains(ledtTexto->text(), Qt::CaseInsensitive))
            delete lstwVeiculos->takeItem(i);
}

void frmConfigurarIconeVeiculo::on_tbtnFiltroLimpar_clicked()
{
    ledtTexto->clear();
    carregarVeiculos();
}

void frmConfigurarIconeVeiculo::on_btnAlterarIcone_clicked()
{
    if (cmbIcone->currentIndex() == 0) {
        QMessageBox::information(this, windowTitle(), tr("é necessário selecionar um ícone!"));
        return;
    }
    const QList<QListWidgetItem*> selecionados = lstwVeiculos->selectedItems();
    if (selecionados.isEmpty()) {
        QMessageBox::information(this, windowTitle(), tr("é necessário selecionar um ou mais veículos!"));
        return;
    }
    const uint8_t cor = static_cast<uint8_t>(cmbIcone->currentData().toUInt());
    Mudanca m;
    m.serie = ++series;
    for (QListWidgetItem* item : selecionados) {
        const uint32_t id = item->data(Qt::UserRole).toUInt();
        m.ids << id;
        m.anteriores.insert(id, conf->getVeiculo(id).getVeiCorIcone());
        conf->atuCorIconeVeiculo(cor, id);
    }
    const QList<uint32_t> ids = m.ids;
    limpar();
    carregarVeiculos();
    // In the list before it is sent: a change the connection refuses to send is undone at once.
    pendentes.append(m);
    const int ticket = gravacao::enviar(conf, this, tipoCorIcone(), 0,
                                        [&] { emit configurarCorIconeVeiculos(this, cor, ids); });
    for (Mudanca& p : pendentes)
        if (p.serie == m.serie)
            p.ticket = ticket;
}

int frmConfigurarIconeVeiculo::indiceDe(uint16_t nrTicket) const
{
    for (int i = 0; i < pendentes.size(); ++i)
        if (pendentes.at(i).ticket == nrTicket)
            return i;
    return -1;
}

void frmConfigurarIconeVeiculo::configurarCorIconeVeiculosOk(uint16_t nrTicket)
{
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    const int i = indiceDe(nrTicket);
    if (i >= 0)
        pendentes.removeAt(i);
    // After the answer's receive pass, so the connection keeps reading while it is open.
    const QString texto = tr("ícone(s) alterado(s) com sucesso!");
    filaCaixas::depois(this, [this, texto] { QMessageBox::information(this, windowTitle(), texto); });
}

void frmConfigurarIconeVeiculo::comandoRecusado(uint16_t nrComando, uint16_t nrTicket, const QString&)
{
    const stComando pedido = conf->getComando(nrTicket);
    if (nrComando != CMD_COR_ICONE || pedido.solicitante != this)
        return;
    desfazer(indiceDe(nrTicket));
}

void frmConfigurarIconeVeiculo::comandoNaoEnviado(QObject* solicitante, uint16_t nrComando, const QString&)
{
    // Refused while being sent: the change is the last one made.
    if (nrComando != CMD_COR_ICONE || solicitante != this || pendentes.isEmpty())
        return;
    desfazer(pendentes.size() - 1);
}

// A change the service does not hold: each vehicle goes back to the code it had, unless a
// later change of it is still awaited; that one shows its code and, if it fails too, goes
// back to this one's.
void frmConfigurarIconeVeiculo::desfazer(int indice)
{
    if (indice < 0 || indice >= pendentes.size())
        return;
    const Mudanca m = pendentes.takeAt(indice);
    for (auto it = m.anteriores.cbegin(); it != m.anteriores.cend(); ++it) {
        bool posterior = false;
        for (int j = indice; j < pendentes.size() && !posterior; ++j) {
            if (pendentes.at(j).anteriores.contains(it.key())) {
                pendentes[j].anteriores.insert(it.key(), it.value());
                posterior = true;
            }
        }
        if (!posterior)
            conf->atuCorIconeVeiculo(it.value(), it.key());
    }
    if (isVisible())
        carregarVeiculos();
}
