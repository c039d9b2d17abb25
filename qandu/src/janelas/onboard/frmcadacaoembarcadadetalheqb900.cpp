#include "onboard/frmcadacaoembarcadadetalheqb900.h"

#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegExpValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "core/dadoslayoutkx71.h"
#include "core/dadosmacrokx71.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "onboard/frmbuscar.h"
#include "widgets/perguntasimnao.h"
#include "widgets/sframeeventoitemacaoymr.h"

namespace {

constexpr int GRUPOS = 15;

// Actuators that the module rows and the actuation rows do not offer.
const QList<uint32_t> FORA_MODULOS{212, 219, 220, 224, 227, 228, 229, 535, 541, 651, 660};
const QList<uint32_t> FORA_ATUACAO{228, 220, 517};

// A driver's delete accepted by the service.
const QString TIPO_MOTORISTA = QStringLiteral("motorista");

} // namespace

frmCadAcaoEmbarcadaDetalheQb900::frmCadAcaoEmbarcadaDetalheQb900(QWidget* parent, cliConf* conf, uint32_t aemoid,
                                                                 const QString& nome, uint8_t editar)
    : QDialog(parent), conf(conf), aemoid(aemoid), nome(nome), editar(editar), carga(conf, this)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setupUi(this);
    montarJanela();
    spnTempoAtivacao->setMaximum(65535);
    for (QSpinBox* s : {spnAcaoMaximaUrbana, spnAcaoMaximaUrbanaChuva, spnAcaoMaximaRodoviaria,
                        spnAcaoMaximaRodoviariaChuva})
        s->setMaximum(255);
    for (QSpinBox* s : {spnAcaoIgnicaoLigadaGprs, spnAcaoIgnicaoDesligadaGprs, spnAcaoIgnicaoLigadaSatelital,
                        spnAcaoIgnicaoDesligadaSatelital})
        s->setMaximum(65535);
    ledtNome->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)"), Qt::CaseSensitive), ledtNome));
    for (QAbstractSpinBox* s : findChildren<QAbstractSpinBox*>()) {
        if (auto* i = qobject_cast<QSpinBox*>(s))
            maximos.insert(s, i->maximum());
        else if (auto* d = qobject_cast<QDoubleSpinBox*>(s))
            maximos.insert(s, d->maximum());
    }
    // A stored text the editor cannot read into items is shown here, over its side's tabs.
    auto campoGuardado = [](QTabWidget* lado, const QString& nome) {
        auto* campo = new QLineEdit(lado->parentWidget());
        campo->setObjectName(nome);
        campo->setReadOnly(true);
        campo->setToolTip(
            frmCadAcaoEmbarcadaDetalheQb900::tr("Texto guardado que este editor não lê: será mantido como está."));
        campo->hide();
        if (auto* caixa = qobject_cast<QBoxLayout*>(lado->parentWidget()->layout()))
            caixa->insertWidget(caixa->indexOf(lado), campo);
        return campo;
    };
    ledtCondicaoGuardada = campoGuardado(tbwItens, QStringLiteral("ledtCondicaoGuardada"));
    ledtAcaoGuardada = campoGuardado(tbwAcoes, QStringLiteral("ledtAcaoGuardada"));
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, &frmCadAcaoEmbarcadaDetalheQb900::motoristaExcluido);
}

void frmCadAcaoEmbarcadaDetalheQb900::motoristaExcluido(const QString& tipo, uint32_t id)
{
    if (tipo != TIPO_MOTORISTA)
        return;
    // Gone from the service: neither offered nor left chosen for Salvar.
    QComboBox* c = cmbItemIdentificacao;
    for (int i = c->count() - 1; i > 0; --i) {
        if (c->itemData(i, PAPEL_GUARDADO).toBool() || c->itemData(i).toString().toUInt() != id)
            continue;
        const bool escolhido = c->currentIndex() == i;
        c->removeItem(i);
        if (escolhido)
            c->setCurrentIndex(0);
    }
}

frmCadAcaoEmbarcadaDetalheQb900::~frmCadAcaoEmbarcadaDetalheQb900()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadAcaoEmbarcadaDetalheQb900::montarJanela()
{
    auto area = [](QWidget* aba) {
        auto* vblo = new QVBoxLayout(aba);
        auto* rolagem = new QScrollArea(aba);
        rolagem->setWidgetResizable(true);
        auto* quadro = new QFrame;
        auto* linhas = new QVBoxLayout(quadro);
        linhas->setAlignment(Qt::AlignTop);
        rolagem->setWidget(quadro);
        vblo->addWidget(rolagem);
        return linhas;
    };
    layModulos = area(tabModulos);
    layAtuacao = area(tabAtuacao);
}

void frmCadAcaoEmbarcadaDetalheQb900::informar(const QString& texto)
{
    QMessageBox::information(this, windowTitle(), texto, QMessageBox::Ok);
}

int frmCadAcaoEmbarcadaDetalheQb900::exec()
{
    SDEBUG(1, " %s\n", "exec()");
    prepararEdicao();
    return QDialog::exec();
}

void frmCadAcaoEmbarcadaDetalheQb900::prepararEdicao()
{
    setWindowTitle(tr("Cadastro de Ações Embarcadas - Ymr ") + nome);
    limpar();
    ledtNome->setText(nome);
    carga.pedir(aemoid, [this] { emit getConfigGrupoPonto(this); });
    idLayoutGrupoPontos = 0;
}

void frmCadAcaoEmbarcadaDetalheQb900::getConfigGrupoPontoOk(uint16_t nrTicket, QStringList stlConfig)
{
    SDEBUG(1, " %s\n", "getConfigGrupoPontoOk()");
    // An answer asked by an earlier opening would load the action a second time.
    if (!carga.resposta(nrTicket, aemoid))
        return;
    if (stlConfig.size() != GRUPOS) {
        // After the answer's receive pass; the data is loaded all the same.
        const QString texto = tr("Erro na recepção dos nomes dos grupos!");
        filaCaixas::depois(this, [this, texto] { informar(texto); });
    } else {
        nomesGrupos.clear();
        for (int i = 0; i < GRUPOS; ++i)
            nomesGrupos << QStringList{QString::number(i), conf->traduzirTipoPontoReferencia(stlConfig.at(i))};
    }
    carregarDados();
}

void frmCadAcaoEmbarcadaDetalheQb900::carregarDados()
{
    SDEBUG(1, " carregarDados() %d\n", aemoid);
    if (editar == 1 || !previa.isEmpty()) {
        const QStringList acao = !previa.isEmpty() ? previa : conf->getAcaoEmbarcadaQb900(aemoid);
        previa.clear();
        if (acao.size() == 5) {
            ledtNome->setText(acao.at(1));
            spnTempoAtivacao->setValue(int(acao.at(2).toUInt() & 0xFFFF));
            carregarItens(acao.at(3));
            carregarAcoes(acao.at(4));
        }
    }
    if (layModulos->count() == 0)
        adicionarItemModulo();
    if (layAtuacao->count() == 0)
        adicionarItemAtuacao();
    guardarCarregados();
    dadosCarregados = true;
    btnSalvar->setEnabled(true);
}

void frmCadAcaoEmbarcadaDetalheQb900::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    tbwItens->setCurrentIndex(0);
    tabTelemetria->setEnabled(false);
    const int telemetria = tbwItens->indexOf(tabTelemetria);
    if (telemetria >= 0)
        tbwItens->removeTab(telemetria);
    tbwAcoes->setCurrentIndex(0);

    ledtNome->clear();
    spnTempoAtivacao->setValue(0);
    preencherCombos();
    for (QVBoxLayout* l : {layModulos, layAtuacao})
        for (int i = l->count() - 1; i >= 0; --i) {
            QLayoutItem* item = l->takeAt(i);
            delete item->widget();
            delete item;
        }

    rbtnItemNenhum->setChecked(true);
    for (QRadioButton* r : {rbtnItemLogin, rbtnItemLogoff, rbtnItemManobra, rbtnItemGestor, rbtnItemCoacao,
                            rbtnItemLogado, rbtnItemDeslogado, rbtnItemRelogin})
        r->setChecked(false);
    cmbItemLayout->setCurrentIndex(0);
    cmbItemMacro->clear();
    cmbItemMacro->addItem(tr("Selecione..."));
    cmbItemMacro->setCurrentIndex(0);
    cmbItemOperacao->setCurrentIndex(0);
    spnItemHorimetro->setValue(0);
    cmbItemIdentificacao->setCurrentIndex(0);
    dspntemOdometro->setValue(0.0);
    tedtItemHorarioInicial->setTime(QTime(0, 0));
    tedtItemHorarioFinal->setTime(QTime(0, 0));
    for (uint32_t c : {571u, 573u, 572u, 574u, 575u, 577u, 586u, 576u, 587u, 588u, 589u, 583u, 585u, 581u, 582u})
        comboItem(c)->setCurrentIndex(0);
    for (QLineEdit* l : {ledtItemArea, ledtItemCercaRota, ledtItemPontos, ledtItemGrupoPontos})
        l->clear();
    for (QComboBox* c : {cmbItemArea, cmbItemCercaRota, cmbItemPontos, cmbItemGrupoPontos})
        c->setCurrentIndex(0);
    for (QCheckBox* c : {chkItemFalhaPressaoOleo, chkItemIgnicaoSemGiro, chkItemExcessoRotacao, chkItemEmbreagem,
                         chkItemExcessoMarchaLenta, chkItemFalhaTempArref, chkItemBanguela, chkItemExcessoVelocidade,
                         chkItemTensaoAltenador})
        c->setChecked(false);
    for (QComboBox* c : {cmbItemLimpador, cmbItemFreioMotor, cmbItemCaixaMarcha, cmbItemSaida, cmbItemMotorFuncionando})
        c->setCurrentIndex(0);

    chkAcaoZerarContadoresAcoes->setChecked(false);
    chkAcaoExecAcoesFinal->setChecked(false);
    for (QSpinBox* s : {spnAcaoMaximaUrbana, spnAcaoMaximaUrbanaChuva, spnAcaoMaximaRodoviaria,
                        spnAcaoMaximaRodoviariaChuva, spnAcaoIgnicaoLigadaGprs, spnAcaoIgnicaoDesligadaGprs,
                        spnAcaoIgnicaoLigadaSatelital, spnAcaoIgnicaoDesligadaSatelital})
        s->setValue(0);
    for (QComboBox* c : {cmbAcaoDeltaTelemetria, cmbAcaoUrbanoRodoviario, cmbAcaoPosicao})
        c->setCurrentIndex(0);
    for (uint32_t c : {630u, 632u, 631u, 633u, 634u, 636u, 645u, 635u, 646u, 647u, 648u, 642u, 644u, 640u, 641u})
        comboAcao(c)->setCurrentIndex(0);
    chkAcaoLogoff->setChecked(false);
    cmbAcaoLayout->setCurrentIndex(0);
    cmbAcaoMacro->clear();
    cmbAcaoMacro->addItem(tr("Selecione..."));
    for (QComboBox* c : {cmbAcaoDispararAudio, cmbAcaoControleImagem, cmbAcaoCameras})
        c->setCurrentIndex(0);
    cmbAcaoCameras->setEnabled(false);
    spnAcaoIntervaloImagens->setValue(0);
    spnAcaoIntervaloImagens->setEnabled(false);
    spnAcaoQuantidadeImagens->setValue(0);
    spnAcaoQuantidadeImagens->setEnabled(false);

    // What the last action showed as stored goes with it.
    guardadosCondicao.clear();
    guardadosAcao.clear();
    carregadosCondicao.clear();
    carregadosAcao.clear();
    condicaoInteira.clear();
    acaoInteira.clear();
    macroItemGuardado = false;
    macroAcaoGuardado = false;
    for (QLineEdit* l : {ledtCondicaoGuardada, ledtAcaoGuardada}) {
        l->clear();
        l->hide();
    }
    tbwItens->setEnabled(true);
    tbwAcoes->setEnabled(true);
    for (auto it = maximos.cbegin(); it != maximos.cend(); ++it) {
        if (auto* i = qobject_cast<QSpinBox*>(it.key()))
            i->setMaximum(int(it.value()));
        else if (auto* d = qobject_cast<QDoubleSpinBox*>(it.key()))
            d->setMaximum(it.value());
    }
    for (QComboBox* c : findChildren<QComboBox*>())
        for (int i = c->count() - 1; i >= 0; --i)
            if (c->itemData(i, PAPEL_GUARDADO).toBool())
                c->removeItem(i);

    // Nothing is saved until the stored action has been loaded.
    dadosCarregados = false;
    btnSalvar->setEnabled(false);
}

void frmCadAcaoEmbarcadaDetalheQb900::preencherCombos()
{
    SDEBUG(1, " %s\n", "preencherCombos()");
    const QString selecione = tr("Selecione...");
    auto inicio = [&selecione](QComboBox* c) {
        c->clear();
        c->addItem(selecione, 0);
    };
    inicio(cmbItemIdentificacao);
    for (const QStringList& m : conf->getMotoristas(false))
        cmbItemIdentificacao->addItem(m.value(1), m.value(0));
    const QStringList analise{tr("Analisa se está dentro"), tr("Analisa se entrou"), tr("Analisa se saiu")};
    for (QComboBox* c : {cmbItemArea, cmbItemPontos}) {
        inicio(c);
        for (int i = 0; i < analise.size(); ++i)
            c->addItem(analise.at(i), i + 1);
    }
    inicio(cmbItemGrupoPontos);
    cmbItemGrupoPontos->addItem(tr("Analisa se entrou em qualquer ponto"), 2);
    cmbItemGrupoPontos->addItem(tr("Analisa se saiu de qualquer ponto"), 3);
    cmbItemGrupoPontos->addItem(tr("Analisa se está em qualquer ponto"), 1);
    inicio(cmbAcaoPosicao);
    cmbAcaoPosicao->addItem(tr("Envio GPRS ou satelital"), 2);
    inicio(cmbAcaoDispararAudio);
    for (const QStringList& a : conf->getAudioYmr())
        cmbAcaoDispararAudio->addItem(conf->traduzir(a.value(1)), a.value(0));
    const QList<QStringList> layouts = conf->getLayoutKx71();
    for (QComboBox* c : {cmbItemLayout, cmbAcaoLayout}) {
        // Refilling is not a choice of the operator: no macros are asked for.
        const QSignalBlocker bloqueio(c);
        inicio(c);
        for (const QStringList& l : layouts)
            c->addItem(l.value(1), QVariant::fromValue(uint(l.value(0).toUInt())));
    }
}

// ---- rows

void frmCadAcaoEmbarcadaDetalheQb900::adicionarItemModulo(QString eveevento)
{
    SDEBUG(1, " %s\n", "adicionarItemModulo()");
    auto* linha = new sFrameEventoItemAcaoYmr(layModulos->parentWidget(), conf, 0, 3);
    layModulos->addWidget(linha);
    linha->cboEvento->addItem(tr("Nenhuma"), QStringLiteral("-1"));
    for (char letra : {'E', 'S', 'O', 'R', 'G', 'J', 'H'})
        for (const QStringList& a : conf->getAtuadores(uint8_t(letra), 2))
            if (!FORA_MODULOS.contains(a.value(0).toUInt()))
                linha->cboEvento->addItem(a.value(1), a.value(0));
    connect(linha->btnAdd, &QPushButton::clicked, this, [this] { adicionarItemModulo(); });
    connect(linha, &sFrameEventoItemAcaoYmr::removerItemEvento, this, &frmCadAcaoEmbarcadaDetalheQb900::removerItemModulo);
    connect(linha->cboEvento, QOverload<int>::of(&QComboBox::activated), linha,
            [linha](int i) { linha->cboEventoAtivado(i); });
    if (!eveevento.isEmpty()) {
        linha->carregar(eveevento);
    } else {
        linha->cboEvento->setCurrentIndex(0);
        linha->cboEventoAtivado(0, QString(), QString());
    }
}

void frmCadAcaoEmbarcadaDetalheQb900::adicionarItemAtuacao(QString eveevento)
{
    SDEBUG(1, " %s\n", "adicionarItemAtuacao()");
    auto* linha = new sFrameEventoItemAcaoYmr(layAtuacao->parentWidget(), conf, 8, 3);
    layAtuacao->addWidget(linha);
    linha->cboEvento->addItem(tr("Nenhuma"), QStringLiteral("-1"));
    for (const QStringList& a : conf->getAtuadores(uint8_t('S'), 2))
        if (!FORA_ATUACAO.contains(a.value(0).toUInt()))
            linha->cboEvento->addItem(a.value(1), a.value(0));
    connect(linha->btnAdd, &QPushButton::clicked, this, [this] { adicionarItemAtuacao(); });
    connect(linha, &sFrameEventoItemAcaoYmr::removerItemAcao, this, &frmCadAcaoEmbarcadaDetalheQb900::removerItemAtuacao);
    connect(linha->cboEvento, QOverload<int>::of(&QComboBox::activated), linha,
            [linha](int i) { linha->cboEventoAtivado(i); });
    if (!eveevento.isEmpty()) {
        linha->carregar(eveevento);
    } else {
        linha->cboEvento->setCurrentIndex(0);
        linha->cboEventoAtivado(0, QString(), QString());
    }
}

void frmCadAcaoEmbarcadaDetalheQb900::removerItemModulo(QWidget* w)
{
    SDEBUG(1, " %s\n", "removerItemModulo()");
    if (layModulos->count() <= 1 || layModulos->indexOf(w) < 0)
        return;
    layModulos->removeWidget(w);
    // Out of the layout at once; destroyed once the click that asked for it is over.
    w->hide();
    w->deleteLater();
}

void frmCadAcaoEmbarcadaDetalheQb900::removerItemAtuacao(QWidget* w)
{
    SDEBUG(1, " %s\n", "removerItemAtuacao()");
    if (layAtuacao->count() <= 1 || layAtuacao->indexOf(w) < 0)
        return;
    layAtuacao->removeWidget(w);
    // Out of the layout at once; destroyed once the click that asked for it is over.
    w->hide();
    w->deleteLater();
}

// ---- Kx71 layouts and macros

void frmCadAcaoEmbarcadaDetalheQb900::trocarLayout(int index, QComboBox* layouts, QComboBox* macros,
                                                   QComboBox* outroMacros, uint32_t& idLayout, uint32_t& idMacroOutro)
{
    if (index < 0)
        return;
    if (index == 0) {
        macros->clear();
        macros->addItem(tr("Selecione..."));
        return;
    }
    // The other side's macro survives the refill that this answer also brings.
    if (outroMacros->currentIndex() > 0 && idMacroOutro == 0)
        idMacroOutro = outroMacros->currentData().toUInt();
    idLayout = layouts->itemData(index).toUInt();
    emit getDetalheLayoutKx71(this, idLayout);
}

void frmCadAcaoEmbarcadaDetalheQb900::on_cmbItemLayout_currentIndexChanged(int index)
{
    SDEBUG(1, " %s\n", "on_cmbItemLayout_currentIndexChanged(int index)");
    trocarLayout(index, cmbItemLayout, cmbItemMacro, cmbAcaoMacro, idLayoutItem, idMacroAcao);
}

void frmCadAcaoEmbarcadaDetalheQb900::on_cmbAcaoLayout_currentIndexChanged(int index)
{
    SDEBUG(1, " %s\n", "on_cmbAcaoLayout_currentIndexChanged(int index)");
    trocarLayout(index, cmbAcaoLayout, cmbAcaoMacro, cmbItemMacro, idLayoutAcao, idMacroItem);
}

void frmCadAcaoEmbarcadaDetalheQb900::preencherMacros(QComboBox* macros, uint32_t& idLayout, uint32_t& idMacro)
{
    const dadosLayoutKx71 layout = conf->getLayoutKx71(idLayout);
    macros->clear();
    macros->addItem(tr("Selecione..."));
    int escolhido = 0;
    for (const dadosLayoutKx71Menu& m : layout.getMenus()) {
        const QString nomeMacro = conf->getMacroKx71(m.getLttmmtkxoid()).getMtkxnome().simplified();
        if (nomeMacro.isEmpty() || m.getTipo() == 1 || m.getLttmpos() != 255)
            continue;
        macros->addItem(nomeMacro, QVariant::fromValue(uint(m.getLttmmtkxoid())));
        if (m.getLttmmtkxoid() == idMacro) {
            escolhido = macros->count() - 1;
            idMacro = 0;
            idLayout = 0;
        }
    }
    macros->setCurrentIndex(escolhido);
}

void frmCadAcaoEmbarcadaDetalheQb900::getDetalheLayoutKx71Ok(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", "getDetalheLayoutKx71Ok()");
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    if (idLayoutItem != 0)
        preencherMacros(cmbItemMacro, idLayoutItem, idMacroItem);
    if (idLayoutAcao != 0)
        preencherMacros(cmbAcaoMacro, idLayoutAcao, idMacroAcao);
    // A stored macro shows only now: as read, not as an edit.
    if (dadosCarregados && (macroItemGuardado || macroAcaoGuardado)) {
        for (const auto& p : partesCondicao())
            if (macroItemGuardado && p.first == QLatin1String("537"))
                carregadosCondicao.insert(p.first, p.second);
        for (const auto& p : partesAcao())
            if (macroAcaoGuardado && p.first == QLatin1String("605"))
                carregadosAcao.insert(p.first, p.second);
        macroItemGuardado = false;
        macroAcaoGuardado = false;
    }
}

// ---- picks

void frmCadAcaoEmbarcadaDetalheQb900::on_tbtnItemArea_clicked()
{
    SDEBUG(1, " %s\n", "on_tbtnItemArea_clicked()");
    frmBuscar busca(this, conf, 0);
    if (busca.exec() != QDialog::Accepted)
        return;
    idArea = busca.getOid();
    ledtItemArea->clear();
    if (idArea != 0)
        ledtItemArea->setText(busca.getTexto());
}

void frmCadAcaoEmbarcadaDetalheQb900::on_tbtnItemPontos_clicked()
{
    SDEBUG(1, " %s\n", "on_tbtnItemPontos_clicked()");
    frmBuscar busca(this, conf, 1);
    if (busca.exec() != QDialog::Accepted)
        return;
    idPonto = busca.getOid();
    ledtItemPontos->clear();
    if (idPonto != 0)
        ledtItemPontos->setText(busca.getTexto());
}

void frmCadAcaoEmbarcadaDetalheQb900::on_tbtnItemGrupoPontos_clicked()
{
    SDEBUG(1, " %s\n", "on_tbtnItemGrupoPontos_clicked()");
    frmBuscar busca(this, conf, 2);
    busca.setGrupos(nomesGrupos);
    busca.setOidLayout(idLayoutGrupoPontos);
    if (busca.exec() != QDialog::Accepted)
        return;
    grupoPontos = busca.getOid();
    ledtItemGrupoPontos->clear();
    idLayoutGrupoPontos = busca.getOidLayout();
    ledtItemGrupoPontos->setText(busca.getTexto());
}

void frmCadAcaoEmbarcadaDetalheQb900::on_tbtnItemCercaRota_clicked()
{
    // The route-fence controls stay disabled: no item carries a route fence.
}

void frmCadAcaoEmbarcadaDetalheQb900::on_cmbItemArea_currentIndexChanged(int index)
{
    if (index == 0)
        ledtItemArea->clear();
}

void frmCadAcaoEmbarcadaDetalheQb900::on_cmbItemPontos_currentIndexChanged(int index)
{
    if (index == 0)
        ledtItemPontos->clear();
}

void frmCadAcaoEmbarcadaDetalheQb900::on_cmbItemGrupoPontos_currentIndexChanged(int index)
{
    if (index == 0)
        ledtItemGrupoPontos->clear();
}

void frmCadAcaoEmbarcadaDetalheQb900::on_cmbItemCercaRota_currentIndexChanged(int index)
{
    if (index == 0)
        ledtItemCercaRota->clear();
}

void frmCadAcaoEmbarcadaDetalheQb900::on_cmbAcaoControleImagem_currentIndexChanged(int index)
{
    const bool ativo = index > 0;
    if (!ativo) {
        cmbAcaoCameras->setCurrentIndex(0);
        spnAcaoIntervaloImagens->setValue(0);
        spnAcaoQuantidadeImagens->setValue(0);
    }
    cmbAcaoCameras->setEnabled(ativo);
    spnAcaoIntervaloImagens->setEnabled(ativo);
    spnAcaoQuantidadeImagens->setEnabled(ativo);
}

// ---- save

void frmCadAcaoEmbarcadaDetalheQb900::on_btnSalvar_clicked()
{
    SDEBUG(1, " %s\n", "on_btnSalvar_clicked()");
    if (!dadosCarregados)
        return;
    if (ledtNome->text().simplified().isEmpty()) {
        informar(tr("é neccessário digitar um nome para a ação!"));
        return;
    }
    const struct
    {
        QSpinBox* caixa;
        int minimo;
        const char* texto;
        const char* chave;
    } intervalos[] = {
        {spnAcaoIgnicaoLigadaGprs, 10, QT_TR_NOOP("O valor de ignição ligada GPRS deve ser maior ou igual a "),
         "619:1"},
        {spnAcaoIgnicaoDesligadaGprs, 10, QT_TR_NOOP("O valor de ignição desligada GPRS deve ser maior ou igual a "),
         "619:2"},
        {spnAcaoIgnicaoLigadaSatelital, 300,
         QT_TR_NOOP("O valor de ignição ligada satelital deve ser maior ou igual a "), "619:3"},
        {spnAcaoIgnicaoDesligadaSatelital, 900,
         QT_TR_NOOP("O valor de ignição desligada satelital deve ser maior ou igual a "), "619:4"},
    };
    // A stored interval left alone goes back as stored; only a typed one is checked.
    QHash<QString, QString> acoes;
    for (const auto& p : partesAcao())
        acoes.insert(p.first, p.second);
    for (const auto& i : intervalos)
        if (i.caixa->value() > 0 && i.caixa->value() < i.minimo
            && acoes.value(QLatin1String(i.chave)) != carregadosAcao.value(QLatin1String(i.chave))) {
            tbwAcoes->setCurrentIndex(1);
            i.caixa->setFocus();
            informar(tr(i.texto) + QString::number(i.minimo) + tr(" segundos!"));
            return;
        }
    if (spnTempoAtivacao->value() != 0 && (cmbItemMacro->currentIndex() > 0 || cmbItemLayout->currentIndex() > 0)) {
        informar(tr("Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!"));
        tbwItens->setCurrentIndex(1);
        cmbItemMacro->setFocus();
        return;
    }
    if (editar == 1
        && !perguntarSimNao(this, windowTitle(), tr("Tem certeza que deseja alterar esta ação embarcada?"),
                            tr("&Sim"), tr("&Não")))
        return;
    const QString condicao = textoCondicao();
    const QString acao = textoAcao();
    retorno.clear();
    retorno << QString::number(aemoid) << ledtNome->text() << QString::number(spnTempoAtivacao->value()) << condicao
            << acao;
    if (condicao.isEmpty() || acao.isEmpty()) {
        informar(tr("Deve ser selecionado itens de analise e ações para salvar a ação embarcada!"));
        return;
    }
    accept();
}
