#include "onboard/frmcadacaoembarcada.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExpValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/dadosveiculo.h"
#include "core/sdebug.h"
#include "widgets/esperagravacao.h"
#include "widgets/sframeeventoitem.h"
#include "widgets/valorguardado.h"

namespace {

// Saves and deletes of an embedded action in flight.
const QString TIPO_ACAO_EMBARCADA = QStringLiteral("acaoEmbarcada");

constexpr int BIT_VISUALIZACAO = 4;
constexpr int TEMPO_DESATIVADO = 255;
const char* const NOVO = "*novo";

} // namespace

frmCadAcaoEmbarcada::frmCadAcaoEmbarcada(QWidget* parent, cliConf* conf)
    : frmCadastroLayout(parent, conf), classe(QStringLiteral("frmCadAcaoEmbarcada"))
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    montarJanela();

    connect(this, &QDialog::rejected, this, &frmCadAcaoEmbarcada::btnFechar_clicked);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadAcaoEmbarcada::btnAdicionar_clicked);
    connect(btnEmbarcar, &QPushButton::clicked, this, &frmCadAcaoEmbarcada::btnEmbarcar_clicked);
    connect(btnDesembarcar, &QPushButton::clicked, this, &frmCadAcaoEmbarcada::btnDesembarcar_clicked);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadAcaoEmbarcada::btnSalvar_clicked);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadAcaoEmbarcada::btnExcluir_clicked);
    connect(lstwAcaoEmbarcada, &QListWidget::currentItemChanged, this,
            &frmCadAcaoEmbarcada::acaoEmbarcadaSelecionada);
    connect(blocos[0].chkDesativar, &QCheckBox::toggled, this, &frmCadAcaoEmbarcada::chkDesativarMacro1_clicked);
    connect(blocos[1].chkDesativar, &QCheckBox::toggled, this, &frmCadAcaoEmbarcada::chkDesativarMacro2_clicked);
    connect(blocos[2].chkDesativar, &QCheckBox::toggled, this, &frmCadAcaoEmbarcada::chkDesativarMacro3_clicked);
    connect(blocos[3].chkDesativar, &QCheckBox::toggled, this, &frmCadAcaoEmbarcada::chkDesativarMacro4_clicked);
    limpar();
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this, &frmCadAcaoEmbarcada::gravacaoTerminada);
}

void frmCadAcaoEmbarcada::gravacaoTerminada(const QString& tipo, uint32_t, int resultado, uint16_t ticket)
{
    if (tipo != TIPO_ACAO_EMBARCADA || ticketSalvar < 0 || ticket != uint16_t(ticketSalvar))
        return;
    ticketSalvar = -1;
    btnSalvar->setToolTip(dicaSalvar);
    // Refused or unanswered: the edit stays, to correct and save again.
    if (resultado != gravacoesPendentes::Aceita)
        btnSalvar->setEnabled(!aguardandoDetalhe());
}

frmCadAcaoEmbarcada::~frmCadAcaoEmbarcada()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadAcaoEmbarcada::montarJanela()
{
    setWindowTitle(tr("Cadastro de Ação Embarcada"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_acao_embarcada.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    auto* vbloPrincipal = new QVBoxLayout(this);
    auto* hbloTopo = new QHBoxLayout;
    auto* vbloLista = new QVBoxLayout;
    lblAcaoEmbarcada = new QLabel(tr("Lista de Ações Embarcadas:"), this);
    lblAcaoEmbarcada->setObjectName(QStringLiteral("lblAcaoEmbarcada"));
    lstwAcaoEmbarcada = new QListWidget(this);
    lstwAcaoEmbarcada->setObjectName(QStringLiteral("lstwAcaoEmbarcada"));
    lista = lstwAcaoEmbarcada;
    vbloLista->addWidget(lblAcaoEmbarcada);
    vbloLista->addWidget(lstwAcaoEmbarcada);

    auto* vbloBotoes = new QVBoxLayout;
    auto botao = [this](QPushButton*& b, const char* nome, const QString& texto, const char* icone) {
        b = novoBotao(texto, icone);
        b->setObjectName(QString::fromLatin1(nome));
    };
    botao(btnAdicionar, "btnAdicionar", tr("&Adicionar"), ":/main/imagens/adicionar.png");
    botao(btnExcluir, "btnExcluir", tr("E&xcluir"), ":/main/imagens/excluir.png");
    botao(btnSalvar, "btnSalvar", tr("&Salvar"), ":/main/imagens/salvar.png");
    botao(btnFechar, "btnFechar", tr("&Fechar"), ":/main/imagens/fechar.png");
    cboVeiculos = new QComboBox(this);
    cboVeiculos->setObjectName(QStringLiteral("cboVeiculos"));
    cmbVeiculos = cboVeiculos;
    botao(btnEmbarcar, "btnEmbarcar", tr("E&mbarcar"), ":/main/imagens/embarcar.png");
    botao(btnDesembarcar, "btnDesembarcar", tr("&Desembarcar"), ":/main/imagens/desembarcar.png");
    for (QWidget* w : {static_cast<QWidget*>(btnAdicionar), static_cast<QWidget*>(btnExcluir),
                       static_cast<QWidget*>(btnSalvar), static_cast<QWidget*>(btnFechar)})
        vbloBotoes->addWidget(w);
    vbloBotoes->addStretch();
    for (QWidget* w : {static_cast<QWidget*>(cboVeiculos), static_cast<QWidget*>(btnEmbarcar),
                       static_cast<QWidget*>(btnDesembarcar)})
        vbloBotoes->addWidget(w);
    hbloTopo->addLayout(vbloLista);
    hbloTopo->addLayout(vbloBotoes);

    fraAcaoEmbarcada = new QFrame(this);
    fraAcaoEmbarcada->setObjectName(QStringLiteral("fraAcaoEmbarcada"));
    auto* vbloAcao = new QVBoxLayout(fraAcaoEmbarcada);
    auto* hbloNome = new QHBoxLayout;
    hbloNome->addWidget(new QLabel(tr("Nome:"), fraAcaoEmbarcada));
    edtNome = new QLineEdit(fraAcaoEmbarcada);
    edtNome->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)"), Qt::CaseSensitive), edtNome));
    hbloNome->addWidget(edtNome);
    tabMacros = new QTabWidget(fraAcaoEmbarcada);
    auto* hbloTabs = new QHBoxLayout;
    hbloTabs->addWidget(tabMacros);
    vbloAcao->addLayout(hbloNome);
    vbloAcao->addLayout(hbloTabs);
    for (int n = 0; n < 4; ++n)
        montarBloco(n);
    editor = fraAcaoEmbarcada;
    aguardamDetalhe = {btnSalvar};

    vbloPrincipal->addLayout(hbloTopo);
    vbloPrincipal->addWidget(fraAcaoEmbarcada);
}

void frmCadAcaoEmbarcada::montarBloco(int n)
{
    Bloco& b = blocos[size_t(n)];
    b.fraMacro = new QFrame;
    b.fraMacro->setObjectName(QStringLiteral("fraMacro%1").arg(n + 1));
    auto* vblo = new QVBoxLayout(b.fraMacro);
    auto* hblo = new QHBoxLayout;
    b.chkDesativar = new QCheckBox(tr("Desativar"), b.fraMacro);
    auto* lblTempo = new QLabel(tr("Tempo de ativação(s):"), b.fraMacro);
    b.spnTempo = new QSpinBox(b.fraMacro);
    b.spnTempo->setRange(1, 254);
    b.spnTempo->setValue(1);
    hblo->addWidget(b.chkDesativar);
    hblo->addWidget(lblTempo);
    hblo->addWidget(b.spnTempo);
    vblo->addLayout(hblo);
    auto* lblEventos = new QLabel(tr("Alertas:"), b.fraMacro);
    if (n == 0) {
        lblTempo->setObjectName(QStringLiteral("lblTempoAtivacao1"));
        lblEventos->setObjectName(QStringLiteral("lblMacro1Eventos"));
    }
    auto area = [&b, vblo](QFrame*& quadro, QVBoxLayout*& linhas) {
        auto* rolagem = new QScrollArea(b.fraMacro);
        rolagem->setWidgetResizable(true);
        quadro = new QFrame;
        linhas = new QVBoxLayout(quadro);
        linhas->setAlignment(Qt::AlignTop);
        rolagem->setWidget(quadro);
        vblo->addWidget(rolagem);
    };
    vblo->addWidget(lblEventos);
    area(b.fraEventos, b.vbloEventos);
    vblo->addWidget(new QLabel(tr("Ações:"), b.fraMacro));
    area(b.fraAcoes, b.vbloAcoes);
    tabMacros->addTab(b.fraMacro, tr("&Ação%1").arg(n + 1));
}

void frmCadAcaoEmbarcada::show()
{
    SDEBUG(1, " %s\n", "show()");
    if (!permitido(BIT_VISUALIZACAO))
        return;
    const bool administrador = loginAdministrador();
    cboVeiculos->setVisible(!administrador);
    btnEmbarcar->setVisible(!administrador);
    btnDesembarcar->setVisible(!administrador);
    limpar();
    emit getAcaoEmbarcada(this);
    QList<QPair<QString, QVariant>> veiculos;
    for (const dadosVeiculo& v : conf->getVeiculos())
        if (v.getEquipModelo() == 0 && v.getEquipClasse() != 24)
            veiculos.append({v.getVeiplaca(), QVariant::fromValue(uint(v.getVeioid()))});
    preencherVeiculos(veiculos);
    QDialog::show();
}

void frmCadAcaoEmbarcada::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    for (Bloco& b : blocos) {
        esvaziar(b.vbloEventos);
        esvaziar(b.vbloAcoes);
    }
    edtNome->clear();
    nomeDado.clear();
    for (Bloco& b : blocos) {
        b.spnTempo->clear();
        b.spnTempo->setValue(1);
    }
    for (Bloco& b : blocos) {
        b.chkDesativar->setChecked(false);
        b.guardado = false;
    }
    tabMacros->setEnabled(lstwAcaoEmbarcada->currentItem() != nullptr);
    tabMacros->setCurrentIndex(0);
    btnSalvar->setEnabled(!aguardandoDetalhe());
}

void frmCadAcaoEmbarcada::esvaziar(QVBoxLayout* vblo)
{
    for (int i = vblo->count() - 1; i >= 0; --i) {
        QLayoutItem* item = vblo->takeAt(i);
        delete item->widget();
        delete item;
    }
}

// ---- rows

void frmCadAcaoEmbarcada::preencherAtuadores(sFrameEventoItem* item, char tipo1, char tipo2)
{
    item->cboEvento->clear();
    item->cboEvento->addItem(tr("Selecione..."));
    for (char tipo : {tipo1, tipo2})
        for (const QStringList& a : conf->getAtuadores(uint8_t(tipo), 1))
            item->cboEvento->addItem(a.value(1), a.value(0));
}

void frmCadAcaoEmbarcada::adicionarItem(int bloco, bool acao, const QString& texto)
{
    SDEBUG(1, " %s %d\n", acao ? "adicionarItemAcao()" : "adicionarItemEvento()", bloco + 1);
    Bloco& b = blocos[size_t(bloco)];
    QWidget* pai = acao ? static_cast<QWidget*>(b.fraAcoes) : static_cast<QWidget*>(b.fraMacro);
    auto* item = new sFrameEventoItem(pai, conf, acao ? 3 : 2, 3);
    (acao ? b.vbloAcoes : b.vbloEventos)->addWidget(item);
    if (acao)
        preencherAtuadores(item, 'S', 'n');
    else
        preencherAtuadores(item, 'E', 'N');
    connect(item->btnAdd, &QPushButton::clicked, this, [this, bloco, acao] { adicionarItem(bloco, acao, QString()); });
    if (acao)
        connect(item, &sFrameEventoItem::removerItemAcao, this,
                [this, bloco](QWidget* w) { removerItem(bloco, true, w); });
    else
        connect(item, &sFrameEventoItem::removerItemEvento, this,
                [this, bloco](QWidget* w) { removerItem(bloco, false, w); });
    connect(item->cboEvento, QOverload<int>::of(&QComboBox::activated), item,
            [item](int i) { item->cboEventoAtivado(i); });
    // The row starts prepared on its placeholder; an item it cannot find leaves it there.
    item->cboEvento->setCurrentIndex(0);
    item->cboEventoAtivado(0, QString(), QString());
    if (!texto.isEmpty())
        item->carregar(texto);
}

void frmCadAcaoEmbarcada::removerItem(int bloco, bool acao, QWidget* w)
{
    SDEBUG(1, " %s %d\n", acao ? "removerItemAcao()" : "removerItemEvento()", bloco + 1);
    QVBoxLayout* vblo = acao ? blocos[size_t(bloco)].vbloAcoes : blocos[size_t(bloco)].vbloEventos;
    if (vblo->count() <= 1 || vblo->indexOf(w) < 0)
        return;
    vblo->removeWidget(w);
    w->hide();
    w->deleteLater();
}

void frmCadAcaoEmbarcada::adicionarItemEventoMacro1(QString eveevento) { adicionarItem(0, false, eveevento); }
void frmCadAcaoEmbarcada::adicionarItemEventoMacro2(QString eveevento) { adicionarItem(1, false, eveevento); }
void frmCadAcaoEmbarcada::adicionarItemEventoMacro3(QString eveevento) { adicionarItem(2, false, eveevento); }
void frmCadAcaoEmbarcada::adicionarItemEventoMacro4(QString eveevento) { adicionarItem(3, false, eveevento); }
void frmCadAcaoEmbarcada::adicionarItemAcaoMacro1(QString eveacao) { adicionarItem(0, true, eveacao); }
void frmCadAcaoEmbarcada::adicionarItemAcaoMacro2(QString eveacao) { adicionarItem(1, true, eveacao); }
void frmCadAcaoEmbarcada::adicionarItemAcaoMacro3(QString eveacao) { adicionarItem(2, true, eveacao); }
void frmCadAcaoEmbarcada::adicionarItemAcaoMacro4(QString eveacao) { adicionarItem(3, true, eveacao); }
void frmCadAcaoEmbarcada::removerItemEventoMacro1(QWidget* w) { removerItem(0, false, w); }
void frmCadAcaoEmbarcada::removerItemEventoMacro2(QWidget* w) { removerItem(1, false, w); }
void frmCadAcaoEmbarcada::removerItemEventoMacro3(QWidget* w) { removerItem(2, false, w); }
void frmCadAcaoEmbarcada::removerItemEventoMacro4(QWidget* w) { removerItem(3, false, w); }
void frmCadAcaoEmbarcada::removerItemAcaoMacro1(QWidget* w) { removerItem(0, true, w); }
void frmCadAcaoEmbarcada::removerItemAcaoMacro2(QWidget* w) { removerItem(1, true, w); }
void frmCadAcaoEmbarcada::removerItemAcaoMacro3(QWidget* w) { removerItem(2, true, w); }
void frmCadAcaoEmbarcada::removerItemAcaoMacro4(QWidget* w) { removerItem(3, true, w); }

// ---- disable boxes

void frmCadAcaoEmbarcada::desativarBloco(int bloco, bool checked)
{
    SDEBUG(1, " %s %d\n", "chkDesativarMacro_clicked()", bloco + 1);
    Bloco& b = blocos[size_t(bloco)];
    b.spnTempo->setMinimum(checked ? 0 : 1);
    b.spnTempo->setValue(checked ? 0 : 1);
    for (QWidget* w : {static_cast<QWidget*>(b.spnTempo), static_cast<QWidget*>(b.fraEventos),
                       static_cast<QWidget*>(b.fraAcoes)})
        w->setEnabled(!checked);
}

void frmCadAcaoEmbarcada::chkDesativarMacro1_clicked(bool checked) { desativarBloco(0, checked); }
void frmCadAcaoEmbarcada::chkDesativarMacro2_clicked(bool checked) { desativarBloco(1, checked); }
void frmCadAcaoEmbarcada::chkDesativarMacro3_clicked(bool checked) { desativarBloco(2, checked); }
void frmCadAcaoEmbarcada::chkDesativarMacro4_clicked(bool checked) { desativarBloco(3, checked); }

// ---- list, buttons and answers

void frmCadAcaoEmbarcada::getAcaoEmbarcadaOk(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", "getAcaoEmbarcadaOk()");
    if (!meuPedido(nrTicket))
        return;
    SDEBUG(1, " %s\n", "continuando");
    QDialog::show();
    QList<uint32_t> oids;
    QStringList textos;
    for (const QStringList& a : conf->getAcaoEmbarcada()) {
        oids << a.value(0).toUInt();
        textos << a.value(2) + QStringLiteral(": ") + a.value(1);
    }
    preencherLista(oids, textos);
}

void frmCadAcaoEmbarcada::acaoEmbarcadaSelecionada(QListWidgetItem* current, QListWidgetItem* /*previous*/)
{
    SDEBUG(1, " %s\n", "acaoEmbarcadaSelecionada()");
    limpar();
    const uint32_t id = idDe(current);
    if (id != 0) {
        pedirDetalhe(id, [this, id] { emit getDetalhesAcaoEmbarcada(this, id); });
        return;
    }
    liberarEditor();
    if (!current)
        return;
    edtNome->setText(current->text());
    for (int n = 0; n < 4; ++n) {
        adicionarItem(n, false, QString());
        adicionarItem(n, true, QString());
    }
}

void frmCadAcaoEmbarcada::getAcaoEmbarcadaDetalheOk(uint16_t nrTicket, QString nome, int tempo1, QString condicao1,
                                                    QString acao1, int tempo2, QString condicao2, QString acao2,
                                                    int tempo3, QString condicao3, QString acao3, int tempo4,
                                                    QString condicao4, QString acao4)
{
    SDEBUG(1, " %s\n", "getAcaoEmbarcadaDetalheOk()");
    if (!detalheDoAtual(nrTicket))
        return;
    SDEBUG(1, " %s\n", "continuando");
    limpar();
    edtNome->setText(nome);
    nomeDado = nome;
    const int tempos[4] = {tempo1, tempo2, tempo3, tempo4};
    for (int n = 0; n < 4; ++n) {
        if (tempos[n] == TEMPO_DESATIVADO)
            blocos[size_t(n)].chkDesativar->setChecked(true);
        else
            blocos[size_t(n)].spnTempo->setValue(tempos[n]);
    }
    const QString condicoes[4] = {condicao1, condicao2, condicao3, condicao4};
    const QString acoes[4] = {acao1, acao2, acao3, acao4};
    for (int n = 0; n < 4; ++n)
        for (const QString& item : dividirItens(condicoes[n]))
            adicionarItem(n, false, item);
    for (int n = 0; n < 4; ++n)
        for (const QString& item : dividirItens(acoes[n]))
            adicionarItem(n, true, item);
    for (int n = 0; n < 4; ++n) {
        Bloco& b = blocos[size_t(n)];
        b.guardado = true;
        b.tempoGuardado = tempos[n];
        b.tempoMostrado = b.spnTempo->value();
        b.desativadoMostrado = b.chkDesativar->isChecked();
        b.condicaoGuardada = condicoes[n];
        b.condicaoMostrada = getCondicao(b.vbloEventos);
        b.acaoGuardada = acoes[n];
        b.acaoMostrada = getAcao(b.vbloAcoes);
    }
}

void frmCadAcaoEmbarcada::btnAdicionar_clicked()
{
    SDEBUG(1, " %s\n", "btnAdicionar_clicked()");
    limpar();
    adicionarNovo(QString::fromLatin1(NOVO));
}

void frmCadAcaoEmbarcada::btnFechar_clicked()
{
    SDEBUG(1, " %s\n", "btnFechar_clicked()");
}

void frmCadAcaoEmbarcada::btnSalvar_clicked()
{
    SDEBUG(1, " %s\n", "btnSalvar_clicked()");
    QListWidgetItem* atual = lstwAcaoEmbarcada->currentItem();
    if (!atual)
        return;
    QString condicoes[4];
    QString acoes[4];
    bool algumaCondicao = false;
    bool algumaAcao = false;
    bool algumDesativado = false;
    for (int n = 0; n < 4; ++n) {
        condicoes[n] = getCondicao(blocos[size_t(n)].vbloEventos);
        acoes[n] = getAcao(blocos[size_t(n)].vbloAcoes);
        algumaCondicao = algumaCondicao || !condicoes[n].isEmpty();
        algumaAcao = algumaAcao || acoes[n] != QLatin1String(" E 0");
        algumDesativado = algumDesativado || blocos[size_t(n)].chkDesativar->isChecked();
    }
    if (!algumaCondicao && !algumDesativado) {
        QMessageBox::information(nullptr, tr("Alerta não selecionado"),
                                 tr("é necessário que um alerta seja selecionado!"), QMessageBox::Ok);
        return;
    }
    if (!algumaAcao && !algumDesativado) {
        QMessageBox::information(nullptr, tr("Ação não selecionada"), tr("é necessário que uma ação seja selecionada!"),
                                 QMessageBox::Ok);
        return;
    }
    const QString nome = nomeGuardado(edtNome->text(), nomeDado);
    if (nome.isEmpty()) {
        nomeInvalido(edtNome);
        return;
    }
    int tempos[4];
    for (int n = 0; n < 4; ++n) {
        const Bloco& b = blocos[size_t(n)];
        tempos[n] = b.chkDesativar->isChecked() ? TEMPO_DESATIVADO : b.spnTempo->value();
        if (!b.guardado)
            continue;
        if (b.chkDesativar->isChecked() == b.desativadoMostrado && b.spnTempo->value() == b.tempoMostrado)
            tempos[n] = b.tempoGuardado;
        if (condicoes[n] == b.condicaoMostrada)
            condicoes[n] = b.condicaoGuardada;
        if (acoes[n] == b.acaoMostrada)
            acoes[n] = b.acaoGuardada;
    }
    // The detail answer carries each text back in at most 511 bytes: a longer one would
    // come back cut, so it is not sent at all.
    bool longo = textoLongo(nome);
    for (int n = 0; n < 4; ++n)
        longo = longo || textoLongo(condicoes[n]) || textoLongo(acoes[n]);
    if (longo) {
        QMessageBox::critical(this, windowTitle(),
                              tr("O nome ou um dos textos da ação passa de %1 caracteres e não pode ser salvo!")
                                  .arg(TAMANHO_MAXIMO_TEXTO),
                              QMessageBox::Ok);
        return;
    }
    const uint32_t id = idDe(atual);
    ticketSalvar = gravacao::enviar(conf, this, TIPO_ACAO_EMBARCADA, id, [&] {
        emit insAcaoEmbarcada(this, id, nome, tempos[0], condicoes[0], acoes[0], tempos[1], condicoes[1], acoes[1],
                              tempos[2], condicoes[2], acoes[2], tempos[3], condicoes[3], acoes[3]);
    });
    btnSalvar->setEnabled(false);
    // Until the service answers; the edit stays if it refuses.
    if (ticketSalvar >= 0) {
        dicaSalvar = btnSalvar->toolTip();
        btnSalvar->setToolTip(esperaGravacao::texto());
    }
}

bool frmCadAcaoEmbarcada::textoLongo(const QString& texto) const
{
    return texto.toLatin1().size() > TAMANHO_MAXIMO_TEXTO;
}

void frmCadAcaoEmbarcada::insAcaoEmbarcadaOk(uint16_t nrTicket, uint32_t /*acemoid*/)
{
    SDEBUG(1, " %s\n", "insAcaoEmbarcadaOk()");
    if (!meuPedido(nrTicket))
        return;
    SDEBUG(1, " %s\n", "continuando");
    limpar();
    emit getAcaoEmbarcada(this);
}

void frmCadAcaoEmbarcada::btnExcluir_clicked()
{
    SDEBUG(1, " %s\n", "btnExcluir_clicked()");
    Entrada e;
    if (!entradaAtual(&e) || !perguntar(tr("Tem certeza que deseja excluir a Ação Embarcada \"%1\"?").arg(e.nome)))
        return;
    gravacao::excluir(conf, this, TIPO_ACAO_EMBARCADA, e.id, [this, &e] { emit excluirAcaoEmbarcada(this, e.id); });
}

void frmCadAcaoEmbarcada::excluirAcaoEmbarcadaOk(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", "excluirAcaoEmbarcadaOk()");
    if (!meuPedido(nrTicket))
        return;
    SDEBUG(1, " %s\n", "continuando");
    // The entry whose id went with the request, wherever the operator has moved since.
    const uint32_t id = conf->getComando(nrTicket).dados.toUInt();
    QListWidgetItem* alvo = nullptr;
    QListWidgetItem* atual = lstwAcaoEmbarcada->currentItem();
    if (atual && idDe(atual) == id)
        alvo = atual;
    for (int i = 0; !alvo && i < lstwAcaoEmbarcada->count(); ++i)
        if (idDe(lstwAcaoEmbarcada->item(i)) == id)
            alvo = lstwAcaoEmbarcada->item(i);
    if (alvo)
        delete lstwAcaoEmbarcada->takeItem(lstwAcaoEmbarcada->row(alvo));
}

void frmCadAcaoEmbarcada::btnEmbarcar_clicked()
{
    SDEBUG(1, " %s\n", "btnEmbarcar_clicked()");
    if (cboVeiculos->currentIndex() < 1) {
        informar(tr("Veículo deve ser selecionado para a embarcação"));
        return;
    }
    Entrada e;
    if (!entradaAtual(&e)) {
        informar(tr("é necessario selecionar uma ação!"));
        return;
    }
    const uint32_t veioid = veiculoEscolhido();
    const QString texto = tr("Tem certeza que deseja embarcar") + QStringLiteral(" \"") + e.nome
                          + QStringLiteral("\" ") + tr("no veículo") + QLatin1Char(' ') + cboVeiculos->currentText()
                          + QLatin1Char('?');
    if (perguntar(texto))
        emit embarcarAcaoEmbarcada(this, veioid, e.id);
}

void frmCadAcaoEmbarcada::btnDesembarcar_clicked()
{
    SDEBUG(1, " %s\n", "btnDesembarcar_clicked()");
    if (cboVeiculos->currentIndex() < 1) {
        informar(tr("Você deve selecionar um veículo para desembarcar!"));
        return;
    }
    const uint32_t veioid = veiculoEscolhido();
    const QString texto = tr("Tem certeza que deseja desembarcar a macro do veículo ") + QLatin1Char(' ')
                          + cboVeiculos->currentText() + QLatin1Char('?');
    if (perguntar(texto))
        emit desembarcarAcaoEmbarcada(this, veioid);
}
