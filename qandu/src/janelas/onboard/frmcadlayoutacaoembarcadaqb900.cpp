#include "onboard/frmcadlayoutacaoembarcadaqb900.h"

#include <QDebug>
#include <QMessageBox>
#include <QRegExpValidator>
#include <QSet>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "core/dadosveiculo.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "drivingtime/gravacoeslista.h"
#include "widgets/perguntasimnao.h"
#include "widgets/valorguardado.h"

namespace {

constexpr uint64_t PERMISSAO_LAYOUTS_QB900 = 0x10000;   // bit 16 of the view mask
// A vehicle with this serial device takes a layout only with a driver on board.
constexpr uint16_t DISPOSITIVO_MOTORISTA = 224;
// Equipment classes that cannot run embedded action layouts.
const QSet<uint32_t> CLASSES_EXCLUIDAS{107, 108, 140, 161, 172, 173, 390, 391, 398, 399, 400, 401};
// Deletes of a Qb900 action (the action register's).
const QString TIPO_ACAO_QB900 = QStringLiteral("acaoQb900");
// Saves and deletes of a layout.
const QString TIPO_LAYOUT_QB900 = QStringLiteral("layoutAcaoQb900");

} // namespace

frmCadLayoutAcaoEmbarcadaQb900::frmCadLayoutAcaoEmbarcadaQb900(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf), detalhe(conf, this)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    detalhe.bloquear({ledtNome, lstwAcoes, lstwAcoesEmbarcadas, btnAdicionarAcao, btnRemoverAcao, btnSalvar});
    label_5->setText(tr("Recurso disponível para\nclasses Melqurda."));
    label_5->setStyleSheet(QStringLiteral("color: black; background-color: yellow;"));
    setWindowTitle(tr("Cadastro de Layouts de Ações Embarcadas - Ymr"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_acao_embarcada.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    ledtNome->setValidator(novoValidadorNome(this));
    gravacoes = new gravacoesLista(conf, this, TIPO_LAYOUT_QB900);
    connect(gravacoes, &gravacoesLista::mudou, this, &frmCadLayoutAcaoEmbarcadaQb900::atualizarSalvar);
    // Taken: the list is asked again and shows it. Refused or lost: nothing changes, the
    // edit stays to be corrected and saved again.
    connect(gravacoes, &gravacoesLista::aceita, this, [this](uint32_t id, uint16_t ticket) {
        const auto enviado = salvamentos.constFind(ticket);
        if (enviado == salvamentos.cend())
            return;
        if (id == 0)
            novoAceito = enviado.value();
        salvamentos.erase(enviado);
        gravacoes->recarregar([this] { emit getLayoutAcaoEmbarcadaQb900(this); });
    });
    connect(gravacoes, &gravacoesLista::naoGravada, this, [this](uint32_t, uint16_t ticket, int resultado) {
        if (!salvamentos.remove(ticket))
            return;
        // What the service holds is not known after a lost save: the list is asked again.
        if (resultado == gravacoesPendentes::Perdida)
            gravacoes->recarregar([this] { emit getLayoutAcaoEmbarcadaQb900(this); });
    });
    // An action the service deleted is offered and sent in a layout no more.
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& tipo, uint32_t id) {
        if (tipo != TIPO_ACAO_QB900)
            return;
        for (QListWidget* lista : {lstwAcoes, lstwAcoesEmbarcadas})
            for (int i = lista->count() - 1; i >= 0; --i)
                if (lista->item(i)->data(Qt::UserRole).toUInt() == id)
                    delete lista->takeItem(i);
    });
}

frmCadLayoutAcaoEmbarcadaQb900::~frmCadLayoutAcaoEmbarcadaQb900()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

QValidator* frmCadLayoutAcaoEmbarcadaQb900::novoValidadorNome(QObject* pai)
{
    return new QRegExpValidator(QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), pai);
}

bool frmCadLayoutAcaoEmbarcadaQb900::minhaResposta(uint16_t nrTicket) const
{
    return conf->getComando(nrTicket).solicitante == this;
}

void frmCadLayoutAcaoEmbarcadaQb900::informar(const QString& texto)
{
    QMessageBox::information(this, windowTitle(), texto, QMessageBox::Ok);
}

bool frmCadLayoutAcaoEmbarcadaQb900::perguntar(const QString& texto)
{
    return perguntarSimNao(this, windowTitle(), texto, tr("&Sim"), tr("&Não"));
}

void frmCadLayoutAcaoEmbarcadaQb900::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    lstwLayouts->clear();
    ledtNome->clear();
    lstwAcoes->clear();
    lstwAcoesEmbarcadas->clear();
    cmbVeiculos->clear();
}

void frmCadLayoutAcaoEmbarcadaQb900::show()
{
    SDEBUG(1, " %s\n", "show()");
    if (!(conf->permissaoVisualizacao & PERMISSAO_LAYOUTS_QB900)) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    const bool embarque = !conf->isLoginAdministrador();
    cmbVeiculos->setVisible(embarque);
    btnEmbarcar->setVisible(embarque);
    btnDesembarcar->setVisible(embarque);
    limpar();
    carregarVeiculos();
    emit getLayoutAcaoEmbarcadaQb900(this);
    emit getAcaoEmbarcadaQb900(this);
    QDialog::show();
}

void frmCadLayoutAcaoEmbarcadaQb900::carregarVeiculos()
{
    SDEBUG(1, " %s\n", "carregarVeiculos()");
    cmbVeiculos->clear();
    cmbVeiculos->addItem(tr("Selecione"));
    for (const dadosVeiculo& v : conf->getVeiculosKx71())
        if (!CLASSES_EXCLUIDAS.contains(v.getVeiEquipClasseNova()))
            cmbVeiculos->addItem(v.getPlaca(), v.getVeioid());
}

void frmCadLayoutAcaoEmbarcadaQb900::carregarLayouts()
{
    SDEBUG(1, " %s\n", "carregarLayouts()");
    const QListWidgetItem* atual = lstwLayouts->currentItem();
    const bool tinhaAtual = atual != nullptr;
    const uint32_t idAtual = atual ? atual->data(Qt::UserRole).toUInt() : 0;
    const QString textoAtual = atual ? atual->text() : QString();
    const QString aceito = novoAceito;
    novoAceito.clear();
    int manter = -1;
    int escolher = -1;
    {
        // Rebuilt without telling a row change: the layout being edited keeps its edit.
        const QSignalBlocker bloqueio(lstwLayouts);
        lstwLayouts->clear();
        for (const QStringList& l : conf->getLayoutAcaoEmbarcadaQb900()) {
            const uint32_t id = l.value(0).toUInt(nullptr, 10);
            auto* item = new QListWidgetItem(l.value(1), lstwLayouts);
            item->setData(Qt::UserRole, id);
            if (tinhaAtual && idAtual != 0 && id == idAtual) {
                manter = lstwLayouts->count() - 1;
                nomeDado = item->text();
            }
            if (tinhaAtual && idAtual == 0 && !aceito.isEmpty() && item->text() == aceito)
                escolher = lstwLayouts->count() - 1;
        }
        // A new layout not taken by the service yet stays, with what was typed.
        if (tinhaAtual && idAtual == 0 && aceito.isEmpty()) {
            new QListWidgetItem(textoAtual, lstwLayouts);
            manter = lstwLayouts->count() - 1;
        }
        if (manter >= 0)
            lstwLayouts->setCurrentRow(manter);
    }
    if (manter >= 0) {
        atualizarSalvar();
        return;
    }
    if (escolher < 0 && lstwLayouts->count() > 0)
        escolher = 0;
    if (escolher >= 0)
        lstwLayouts->setCurrentRow(escolher);
    else
        on_lstwLayouts_currentRowChanged(-1);
}

void frmCadLayoutAcaoEmbarcadaQb900::atualizarSalvar()
{
    // While the layout's actions are awaited, or were not had, Salvar stays unavailable.
    if (detalhe.pendente() || detalhe.perdido())
        return;
    const QListWidgetItem* item = lstwLayouts->currentItem();
    gravacoes->ajustar(btnSalvar, true, item ? item->data(Qt::UserRole).toUInt() : 0);
}

void frmCadLayoutAcaoEmbarcadaQb900::carregarAcoesEmbarcadas()
{
    SDEBUG(1, " %s\n", "carregarAcoesEmbarcadas()");
    const QList<QStringList> acoes = conf->getLayoutAcaoEmbarcadaDetalheQb900(laemoidSelecionado);
    lstwAcoesEmbarcadas->clear();
    for (const QStringList& a : acoes) {
        auto* item = new QListWidgetItem(a.value(1), lstwAcoesEmbarcadas);
        item->setData(Qt::UserRole, a.value(0).toUInt(nullptr, 10));
    }
}

void frmCadLayoutAcaoEmbarcadaQb900::carregarAcoes()
{
    SDEBUG(1, " %s\n", "carregarAcoes()");
    const QList<QStringList> acoes = conf->getAcaoEmbarcadaQb900();
    lstwAcoes->clear();
    QSet<uint32_t> noLayout;
    for (int i = 0; i < lstwAcoesEmbarcadas->count(); ++i)
        noLayout.insert(lstwAcoesEmbarcadas->item(i)->data(Qt::UserRole).toUInt());
    for (const QStringList& a : acoes) {
        const uint32_t id = a.value(0).toUInt(nullptr, 10);
        if (noLayout.contains(id))
            continue;
        auto* item = new QListWidgetItem(a.value(1), lstwAcoes);
        item->setData(Qt::UserRole, id);
    }
}

// answers
void frmCadLayoutAcaoEmbarcadaQb900::getAcaoEmbarcadaQb900Ok(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", "getAcaoEmbarcadaQb900Ok()");
    minhaResposta(nrTicket);
}

void frmCadLayoutAcaoEmbarcadaQb900::getLayoutAcaoEmbarcadaQb900Ok(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", "getLayoutAcaoEmbarcadaQb900Ok()");
    if (minhaResposta(nrTicket))
        carregarLayouts();
}

void frmCadLayoutAcaoEmbarcadaQb900::getLayoutAcaoEmbarcadaDetalheQb900Ok(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", "getLayoutAcaoEmbarcadaDetalheQb900Ok()");
    // The cache holds the actions of the layout this answer was asked for.
    const QListWidgetItem* atual = lstwLayouts->currentItem();
    if (!atual || !detalhe.resposta(nrTicket, atual->data(Qt::UserRole).toUInt()))
        return;
    carregarAcoesEmbarcadas();
    carregarAcoes();
    atualizarSalvar();
}

void frmCadLayoutAcaoEmbarcadaQb900::getMotoristasEmbarcadosOk(uint16_t nrTicket,
                                                               QList<uint32_t> lstMotoristasEmbarcadosIds,
                                                               QStringList, QList<uint32_t>, QStringList,
                                                               QStringList, char, QString)
{
    SDEBUG(1, " %s\n", "getMotoristasEmbarcadosOk()");
    const stComando pedido = conf->getComando(nrTicket);
    if (pedido.solicitante != this)
        return;
    const uint32_t veioid = cmbVeiculos->currentData().toUInt();
    if (cmbVeiculos->currentIndex() <= 0 || pedido.dados.toUInt() != veioid) {
        qDebug() << "Recebido motoristas embarcados de um veículo diferente do selecionado.";
        return;
    }
    // The boxes and the question run once the answer's receive pass has ended.
    QListWidgetItem* layout = lstwLayouts->currentItem();
    if (!layout) {
        // The layout list was emptied while the drivers were asked for.
        const QString texto = tr("Você deve selecionar um layout e um veí\u00ad" "culo para embarcar!");
        filaCaixas::depois(this, [this, texto] { informar(texto); });
        return;
    }
    if (conf->isPortaPanicoBloqueio(veioid, DISPOSITIVO_MOTORISTA) && lstMotoristasEmbarcadosIds.isEmpty()) {
        const QString titulo = tr("Atenção");
        const QString texto = tr("Para Embarque de Layout de Ações Embarcadas é necessário embarcar motorista.");
        filaCaixas::depois(this, [this, titulo, texto] {
            QMessageBox::information(this, titulo, texto, QMessageBox::Ok);
        });
        return;
    }
    const QString pergunta = tr("Tem certeza que deseja embarcar \"%1\" no veí\u00ad" "culo \"%2\"?")
                                 .arg(layout->text(), cmbVeiculos->currentText());
    const uint32_t idLayout = layout->data(Qt::UserRole).toUInt();
    filaCaixas::depois(this, [this, pergunta, veioid, idLayout] {
        if (!perguntar(pergunta))
            return;
        emit embarcarLayoutAcaoEmbarcadaQb900(this, veioid, idLayout);
        cmbVeiculos->setCurrentIndex(0);
    });
}

void frmCadLayoutAcaoEmbarcadaQb900::on_lstwLayouts_currentRowChanged(int currentRow)
{
    SDEBUG(1, " %s\n", "on_lstwLayouts_currentRowChanged()");
    // Nothing of the layout before stays while this one's actions are awaited.
    lstwAcoesEmbarcadas->clear();
    lstwAcoes->clear();
    if (currentRow < 0) {
        detalhe.esquecer();
        atualizarSalvar();
        return;
    }
    QListWidgetItem* item = lstwLayouts->item(currentRow);
    laemoidSelecionado = item->data(Qt::UserRole).toUInt();
    ledtNome->setText(item->text());
    nomeDado = laemoidSelecionado != 0 ? item->text() : QString();
    const uint32_t id = laemoidSelecionado;
    detalhe.pedir(id, [this, id] { emit getLayoutAcaoEmbarcadaDetalheQb900(this, id); });
}

void frmCadLayoutAcaoEmbarcadaQb900::moverSelecionados(QListWidget* origem, QListWidget* destino)
{
    if (origem->currentRow() < 0)
        return;
    QList<int> linhas;
    for (int i = 0; i < origem->count(); ++i)
        if (origem->item(i)->isSelected())
            linhas << i;
    SDEBUG(16, " selecionados = %d\n", linhas.size());
    for (int i : linhas) {
        auto* copia = new QListWidgetItem(origem->item(i)->text(), destino);
        copia->setData(Qt::UserRole, origem->item(i)->data(Qt::UserRole));
    }
    for (int k = linhas.size() - 1; k >= 0; --k)
        delete origem->takeItem(linhas.at(k));
}

void frmCadLayoutAcaoEmbarcadaQb900::on_btnAdicionarAcao_clicked()
{
    SDEBUG(1, " %s\n", "on_btnAdicionarAcao_clicked()");
    moverSelecionados(lstwAcoes, lstwAcoesEmbarcadas);
}

void frmCadLayoutAcaoEmbarcadaQb900::on_btnRemoverAcao_clicked()
{
    SDEBUG(1, " %s\n", "on_btnRemoverAcao_clicked()");
    moverSelecionados(lstwAcoesEmbarcadas, lstwAcoes);
}

void frmCadLayoutAcaoEmbarcadaQb900::on_btnAdicionar_clicked()
{
    SDEBUG(1, " %s\n", "on_btnAdicionar_clicked()");
    QString nome;
    while (nome.isEmpty()) {
        QDialog pedido(this);
        pedido.setWindowTitle(tr("Novo layout"));
        auto* vbox = new QVBoxLayout(&pedido);
        auto* linha = new QHBoxLayout;
        linha->addWidget(new QLabel(tr("Nome:"), &pedido));
        auto* campo = new QLineEdit(&pedido);
        campo->setValidator(novoValidadorNome(&pedido));
        linha->addWidget(campo);
        vbox->addLayout(linha);
        auto* botoes = new QHBoxLayout;
        auto* ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), &pedido);
        auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), &pedido);
        botoes->addWidget(ok);
        botoes->addWidget(cancelar);
        vbox->addLayout(botoes);
        connect(ok, &QPushButton::clicked, &pedido, &QDialog::accept);
        connect(cancelar, &QPushButton::clicked, &pedido, &QDialog::reject);
        if (pedido.exec() != QDialog::Accepted)
            return;
        nome = campo->text().simplified();
    }
    new QListWidgetItem(nome, lstwLayouts);
    lstwLayouts->setCurrentRow(lstwLayouts->count() - 1);
}

void frmCadLayoutAcaoEmbarcadaQb900::on_btnSalvar_clicked()
{
    SDEBUG(1, " %s\n", "on_btnSalvar_clicked()");
    const QListWidgetItem* item = lstwLayouts->currentItem();
    if (!item)
        return;
    const QString laemnome = nomeGuardado(ledtNome->text(), nomeDado);
    if (laemnome.isEmpty()) {
        informar(tr("O nome do layout não pode ser vazio!"));
        return;
    }
    // The layout and its actions as shown, taken before the question: answers may rebuild
    // the lists while it is open.
    const uint32_t laemoid = item->data(Qt::UserRole).toUInt();
    QString aemoids;
    for (int i = 0; i < lstwAcoesEmbarcadas->count(); ++i)
        aemoids += QString::number(lstwAcoesEmbarcadas->item(i)->data(Qt::UserRole).toUInt()) + QLatin1Char(' ');
    // One click, one save: nothing more goes out while the layout's save is unanswered.
    if (gravacoes->aguardando(laemoid))
        return;
    if (!perguntar(tr("Tem certeza que deseja alterar o layout \"%1\"?").arg(item->text())))
        return;
    // The form keeps the edit until the answer: the list is asked again once the service
    // took it, and a refusal leaves the edit to be corrected and saved again.
    const int ticket = gravacoes->gravar(
        laemoid, [&] { emit insLayoutAcaoEmbarcadaQb900(this, laemoid, laemnome, aemoids); });
    if (ticket >= 0)
        salvamentos.insert(uint16_t(ticket), laemnome);
}

void frmCadLayoutAcaoEmbarcadaQb900::on_btnExcluir_clicked()
{
    SDEBUG(1, " %s\n", "on_btnExcluir_clicked()");
    const QListWidgetItem* item = lstwLayouts->currentItem();
    if (!item)
        return;
    // Taken before the question: a list answer may rebuild the list while it is open.
    const uint32_t laemoid = item->data(Qt::UserRole).toUInt();
    if (!perguntar(tr("Tem certeza que deseja excluir o layout de ação embarcada \"%1\"?").arg(item->text())))
        return;
    // The layout stays listed until the service accepts the delete.
    const int ticket = gravacoes->gravar(
        laemoid, [this, laemoid] { emit excluirLayoutAcaoEmbarcadaQb900(this, laemoid); }, true);
    if (ticket >= 0)
        exclusoes.insert(uint16_t(ticket), laemoid);
}

void frmCadLayoutAcaoEmbarcadaQb900::comandoAceito(uint16_t nrComando, uint16_t nrTicket)
{
    if (nrComando != 174 || !minhaResposta(nrTicket) || !exclusoes.contains(nrTicket))
        return;
    conf->exlcuirLayoutAcaoEmbarcadaQb900O(exclusoes.take(nrTicket));
    carregarLayouts();
}

void frmCadLayoutAcaoEmbarcadaQb900::on_btnEmbarcar_clicked()
{
    SDEBUG(1, " %s\n", "on_btnEmbarcar_clicked()");
    if (cmbVeiculos->currentIndex() <= 0 || !lstwLayouts->currentItem()) {
        informar(tr("Você deve selecionar um layout e um veí\u00ad" "culo para embarcar!"));
        return;
    }
    if (lstwAcoesEmbarcadas->count() == 0) {
        informar(tr("O layout deve conter pelo menos uma ação embarcada!"));
        return;
    }
    emit getMotoristasEmbarcados(this, cmbVeiculos->currentData().toUInt());
}

void frmCadLayoutAcaoEmbarcadaQb900::on_btnDesembarcar_clicked()
{
    SDEBUG(1, " %s\n", "on_btnDesembarcar_clicked()");
    if (cmbVeiculos->currentIndex() <= 0) {
        informar(tr("Você deve selecionar um veí\u00ad" "culo para desembarcar!"));
        return;
    }
    const uint32_t veioid = cmbVeiculos->currentData().toUInt();
    if (!perguntar(tr("Tem certeza que deseja remover esta ação embarcada?")))
        return;
    emit desembarcarLayoutAcaoEmbarcadaQb900(this, veioid);
    cmbVeiculos->setCurrentIndex(0);
}
