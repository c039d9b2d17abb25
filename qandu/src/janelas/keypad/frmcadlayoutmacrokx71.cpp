#include "keypad/frmcadlayoutmacrokx71.h"

#include <QDebug>
#include <QFont>
#include <QIntValidator>
#include <QMessageBox>
#include <QRegExpValidator>

#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "widgets/valorguardado.h"

namespace {

constexpr int BIT_VISUALIZAR = 13;
constexpr int BIT_TRAVAR = 32;
constexpr uint16_t DISPOSITIVO_MOTORISTA = 224;
const QString TIPO_LAYOUT = QStringLiteral("layoutKx71");

// Vehicle classes that take no Kx71 layout.
const QList<uint32_t> CLASSES_SEM_LAYOUT{107, 108, 140, 161, 172, 173, 390, 391, 398, 399, 400, 401};

} // namespace

frmCadLayoutMacroKx71::frmCadLayoutMacroKx71(QWidget* parent, cliConf* conf)
    : frmCadastroLayout(parent, conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    lista = lstwLayoutMacroKx71;
    // The lock's state is the shown layout's, known with its details.
    aguardamDetalhe = {btnbloquearedicao};
    frmCadastroLayout::cmbVeiculos = Ui::dlgCadLayoutMacroKx71::cmbVeiculos;
    setWindowTitle(tr("Cadastro de Layout de Macro Kx71"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_layout_macro.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    label_2->setText(tr("Recurso disponível para classes Melqurda."));
    label_2->setStyleSheet(QStringLiteral("color: black; background-color: yellow;"));

    QPushButton* f[] = {btnF0, btnF1, btnF2, btnF3, btnF4, btnF5, btnF6, btnF7, btnF8, btnF9};
    QPushButton* ir[] = {btnIr0, btnIr1, btnIr2, btnIr3, btnIr4, btnIr5, btnIr6};
    std::copy(std::begin(f), std::end(f), teclasF);
    std::copy(std::begin(ir), std::end(ir), teclasIr);

    iconeTravar = QIcon(QStringLiteral(":/main/imagens/234.png"));
    iconeDestravar = QIcon(QStringLiteral(":/main/imagens/227.png"));
    ledtNome->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), this));
    ledtAtalho->setValidator(new QIntValidator(0, 200, this));
    btnBack->setEnabled(false);
    btnLimparMacro->setEnabled(false);
    connect(this, &QDialog::finished, this, [this] {
        if (this->conf)
            this->conf->encerrarEdicaoLayoutKx71(this);
    });
    vigiarGravacoes(TIPO_LAYOUT, btnSalvar);
    if (!conf)
        return;
    // The cache takes a saved name and lock once the service accepts them, and loses a
    // layout whose delete it accepts.
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this,
            [this](const QString& tipo, uint32_t id, int resultado, uint16_t ticket) {
                if (tipo != TIPO_LAYOUT || !gravacoesEnviadas.contains(ticket))
                    return;
                const Trava t = gravacoesEnviadas.take(ticket);
                if (resultado == gravacoesPendentes::Aceita && id != 0)
                    this->conf->insLayoutKx71(id, t.nome, t.estado);
            });
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& tipo, uint32_t id) {
        if (tipo != TIPO_LAYOUT || id == 0 || this->conf->layoutKx71EditadoPorOutro(id, this))
            return;
        this->conf->remLayoutKx71Menus(id);
        this->conf->remLayoutKx71(id);
    });
}

frmCadLayoutMacroKx71::~frmCadLayoutMacroKx71()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadLayoutMacroKx71::erro(const QString& texto)
{
    QMessageBox::critical(nullptr, tr("Erro"), texto, QMessageBox::Ok);
}

// ---------------------------------------------------------------- opening and clearing

void frmCadLayoutMacroKx71::show()
{
    if (!permitido(BIT_VISUALIZAR))
        return;
    const bool administrador = loginAdministrador();
    Ui::dlgCadLayoutMacroKx71::cmbVeiculos->setVisible(!administrador);
    btnEmbarcar->setVisible(!administrador);
    btnDesembarcar->setVisible(!administrador);
    btnbloquearedicao->setVisible(permissoes::tem(conf->permissaoVisualizacao, BIT_TRAVAR));
    limpar();
    QDialog::show();
    emit getLayoutKx71(this);
}

void frmCadLayoutMacroKx71::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    // Nothing is edited until a layout's details or a new layout are shown again.
    if (conf)
        conf->encerrarEdicaoLayoutKx71(this);
    limparTeclado();
    lstmtkx.clear();
    lstTeclasHistorico.clear();
    macroMostrada = false;
    ledtNome->clear();
    nomeDado.clear();
    ledtAtalho->clear();
    cmbProximaMacro->clear();
    preencherCmbProximaMacro();

    QList<QPair<QString, QVariant>> veiculos;
    if (conf)
        for (const dadosVeiculo& v : conf->getVeiculosKx71())
            if (!CLASSES_SEM_LAYOUT.contains(v.getVeiEquipClasseNova()))
                veiculos.append({v.getPlaca(), QVariant::fromValue(uint(v.getVeioid()))});
    preencherVeiculos(veiculos);

    txtMacroFinal->setCurrentFont(QFont(QStringLiteral("Courier"), 10));
    txtMacroFinal->setPlainText(conf ? conf->getMacroKx71Inicial().getMtkxmacro() : QString());
    lblNomeMacroAtual->clear();
    lstwRaizes->clear();
    btnCancelar->setEnabled(false);
    lstAtalhos.clear();
}

// ---------------------------------------------------------------- list and details

void frmCadLayoutMacroKx71::getLayoutKx71Ok(uint16_t nrTicket)
{
    if (!meuPedido(nrTicket))
        return;
    limpar();
    QList<uint32_t> ids;
    QStringList nomes;
    for (const QStringList& l : conf->getLayoutKx71()) {
        ids << l.value(0).toUInt();
        nomes << l.value(1);
    }
    preencherLista(ids, nomes);
    if (lista->count() > 0)
        lista->setCurrentRow(0);
}

void frmCadLayoutMacroKx71::on_lstwLayoutMacroKx71_currentItemChanged(QListWidgetItem* current, QListWidgetItem*)
{
    if (conf)
        conf->encerrarEdicaoLayoutKx71(this);
    if (current) {
        const QString texto = current->text();
        const int doisPontos = texto.indexOf(QLatin1Char(':'));
        ledtNome->setText(doisPontos >= 0 ? texto.mid(doisPontos + 2) : texto.mid(1));
        ltkxoidAtual = idDe(current);
    }
    const uint32_t id = current ? ltkxoidAtual : 0;
    if (id != 0)
        pedirDetalhe(id, [this, id] { emit getDetalheLayoutKx71(this, id); });
    else
        liberarEditor();
    aplicarEspera();
    btnCancelar->setEnabled(false);
    idxVeiculoEmbarque = -1;
    linhaLayoutEmbarque = -1;
}

void frmCadLayoutMacroKx71::getDetalheLayoutKx71Ok(uint16_t nrTicket)
{
    if (!detalheDoAtual(nrTicket))
        return;
    limpar();
    ltkxoidAtual = conf->getComando(nrTicket).dados.toUInt();
    const dadosLayoutKx71 layout = conf->getLayoutKx71(ltkxoidAtual);
    ledtNome->setText(layout.getLtkxnome());
    nomeDado = layout.getLtkxnome();
    if (!layout.menus.isEmpty())
        mtkxoidatual = layout.menus.first().getLttmmtkxoid();
    lstMacros = conf->getMacroKx71();
    preencherCmbProximaMacro();
    carregarMenus(layout, mtkxoidatual);
    preencherLstwRaizes(layout.menus);
    aplicarTrava();
    // From here the layout is edited in the cache: answers others asked leave it alone.
    conf->editarLayoutKx71(this, ltkxoidAtual);
}

// ---------------------------------------------------------------- new, save, delete

void frmCadLayoutMacroKx71::on_btnAdicionar_clicked()
{
    limpar();
    adicionarNovo(QStringLiteral("*novo"));
    mtkxoidatual = conf->getMacroKx71Inicial().getMtkxoid();
    conf->remLayoutKx71Menus(0);
    conf->editarLayoutKx71(this, 0);
    lstwRaizes->addItem(QStringLiteral("Principal"));
    btnCancelar->setEnabled(true);
    carregarMenus(conf->getLayoutKx71(0), mtkxoidatual);
}

void frmCadLayoutMacroKx71::on_btnSalvar_clicked()
{
    // One click, one save: another waits for the first's answer.
    if (!lista->currentItem() || salvando())
        return;
    const QString nome = nomeGuardado(ledtNome->text(), nomeDado);
    if (nome.isEmpty()) {
        QMessageBox::critical(this, tr("Erro"), tr("Nome inválido!"), QMessageBox::Ok);
        ledtNome->setFocus();
        return;
    }
    if (guardaPropriedadesMacroAtual() == -1)
        return;
    // The request reads the layout from the cache: its name and lock are written for it and
    // put back at once; the cache takes them when the service accepts them.
    const uint32_t id = ltkxoidAtual;
    const Trava enviada{nome, uint8_t(layoutTravado ? 1 : 0)};
    bool havia = false;
    for (const QStringList& l : conf->getLayoutKx71())
        havia = havia || l.value(0).toUInt() == id;
    const dadosLayoutKx71 guardado = conf->getLayoutKx71(id);
    conf->insLayoutKx71(id, enviada.nome, enviada.estado);
    const int ticket = enviarGravacao(id, [this, id] { emit insLayoutKx71(this, id); });
    if (havia)
        conf->insLayoutKx71(id, guardado.getLtkxnome(), guardado.getLtkxtravado());
    else
        conf->remLayoutKx71(id);
    if (ticket >= 0)
        gravacoesEnviadas.insert(uint16_t(ticket), enviada);
}

void frmCadLayoutMacroKx71::insLayoutKx71Ok(uint16_t nrTicket, uint32_t)
{
    if (!meuPedido(nrTicket))
        return;
    limpar();
    emit getLayoutKx71(this);
}

void frmCadLayoutMacroKx71::on_btnExcluir_clicked()
{
    Entrada e;
    if (!entradaAtual(&e) || !perguntar(tr("Tem certeza que deseja excluir o layout \"%1\"?").arg(e.nome)))
        return;
    excluirEntrada(e, [&] { emit delLayoutKx71(this, e.id); });
}

void frmCadLayoutMacroKx71::on_btnCancelar_clicked()
{
    Entrada e;
    if (!entradaAtual(&e) || !perguntar(tr("Tem certeza que deseja cancelar o layout \"%1\"?").arg(e.nome)))
        return;
    excluirEntrada(e, [&] { emit delLayoutKx71(this, e.id); });
}

// ---------------------------------------------------------------- lock

void frmCadLayoutMacroKx71::on_btnbloquearedicao_clicked()
{
    Entrada e;
    if (!entradaAtual(&e))
        return;
    // What the question names is what is sent: the state and the name as shown now.
    const uint8_t estado = layoutTravado ? 0 : 1;
    const QString nome = ledtNome->text();
    const QString texto = tr("Deseja %1 o layout ").arg(layoutTravado ? tr("DESBLOQUEAR") : tr("BLOQUEAR"))
                          + QStringLiteral("\"%1\"?\n").arg(nome)
                          + tr("Esta ação %3 qualquer alteração no layout")
                                .arg(layoutTravado ? tr("PERMITIRÁ") : tr("IMPEDIRÁ"));
    if (!perguntar(texto))
        return;
    // The cache takes the new state once the service has it.
    travasPendentes.insert(e.id, Trava{nomeGuardado(nome, nomeDado), estado});
    emit blockLayoutKx71(this, e.id, estado);
}

void frmCadLayoutMacroKx71::blockLayoutKx71Ok(uint16_t nrTicket)
{
    if (!meuPedido(nrTicket))
        return;
    const uint32_t id = conf->getComando(nrTicket).dados.toUInt();
    if (!travasPendentes.contains(id))
        return;
    const Trava t = travasPendentes.take(id);
    conf->insLayoutKx71(id, t.nome, t.estado);
    // Awaited details show the new state when they come.
    if (id == ltkxoidAtual && !aguardandoDetalhe())
        on_lstwRaizes_currentRowChanged(lstwRaizes->currentRow());
}

void frmCadLayoutMacroKx71::aplicarTrava()
{
    btnbloquearedicao->setText(layoutTravado ? tr("Desbloquear") : tr("Bloquear"));
    btnbloquearedicao->setIcon(layoutTravado ? iconeDestravar : iconeTravar);
    const bool livre = edicaoLivre();
    for (QWidget* x : std::initializer_list<QWidget*>{groupBox_2, groupBox, btnSalvar, ledtNome, btnEsc, ledtAtalho,
                                                      lblAtalho, lblProximaMacro})
        x->setEnabled(livre);
    btnExcluir->setEnabled(!layoutTravado);
    gpboxactions->setEnabled(!layoutTravado);
    aplicarEsperaGravacao();
}

// ---------------------------------------------------------------- embark

void frmCadLayoutMacroKx71::on_btnEmbarcar_clicked()
{
    QComboBox* veiculos = frmCadastroLayout::cmbVeiculos;
    if (veiculos->currentIndex() == idxVeiculoEmbarque && lista->currentRow() == linhaLayoutEmbarque) {
        informar(tr("É preciso alterar o layout para embarcar neste veículo novamente!"));
        return;
    }
    if (veiculos->currentIndex() > 0 && lista->currentRow() >= 0) {
        emit getMotoristasEmbarcados(this, veiculoEscolhido());
        return;
    }
    informar(tr("Você deve selecionar um layout e um veículo para embarcar!"));
}

void frmCadLayoutMacroKx71::getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds,
                                                      QStringList, QList<uint32_t>, QStringList, QStringList, char,
                                                      QString)
{
    if (!meuPedido(nrTicket))
        return;
    QComboBox* veiculos = frmCadastroLayout::cmbVeiculos;
    const uint32_t veioid = veiculoEscolhido();
    if (conf->getComando(nrTicket).dados.toUInt() != veioid || veioid == 0) {
        qDebug() << "Recebido motoristas embarcados de um veículo diferente do selecionado.";
        return;
    }
    // The box and the question run once the answer's receive pass has ended.
    if (conf->isDispositivoSerial(veioid, DISPOSITIVO_MOTORISTA) && lstMotoristasEmbarcadosIds.isEmpty()) {
        const QString titulo = tr("Atenção");
        const QString texto = tr("Para Embarque de Layout de Macros é necessário embarcar motorista.");
        filaCaixas::depois(this, [this, titulo, texto] {
            QMessageBox::information(this, titulo, texto, QMessageBox::Ok);
        });
        return;
    }
    QListWidgetItem* atual = lista->currentItem();
    if (!atual)
        return;
    const QString texto = tr("Tem certeza que deseja embarcar") + QStringLiteral(" \"") + atual->text()
                          + QStringLiteral("\" ") + tr("no veículo") + QLatin1Char(' ') + veiculos->currentText()
                          + QLatin1Char('?');
    const uint32_t idLayout = idDe(atual);
    const int idxVeiculo = veiculos->currentIndex();
    const int linhaLayout = lista->currentRow();
    filaCaixas::depois(this, [this, texto, veioid, idLayout, idxVeiculo, linhaLayout] {
        if (!perguntar(texto))
            return;
        emit embarcarLayoutKx71(this, veioid, idLayout);
        idxVeiculoEmbarque = idxVeiculo;
        linhaLayoutEmbarque = linhaLayout;
    });
}

void frmCadLayoutMacroKx71::on_btnDesembarcar_clicked()
{
    QComboBox* veiculos = frmCadastroLayout::cmbVeiculos;
    if (veiculos->currentIndex() < 1) {
        informar(tr("Você deve selecionar um veículo para desembarcar!"));
        return;
    }
    const uint32_t veioid = veiculoEscolhido();
    if (perguntar(tr("Tem certeza que deseja desembarcar a macro do veículo ") + veiculos->currentText()))
        emit desembarcarLayoutKx71(this, veioid);
}
