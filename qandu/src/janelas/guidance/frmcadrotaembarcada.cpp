#include "guidance/frmcadrotaembarcada.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstring>

#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "guidance/enderecosrotas.h"
#include "guidance/frmcadrotaembarcadamapa.h"
#include "guidance/frmembarquerota.h"
#include "platform/codificacaolocal.h"
#include "widgets/esperagravacao.h"
#include "widgets/perguntasimnao.h"
#include "widgets/selecaovisivel.h"

namespace {

enum Coluna { ColId, ColMapa, ColRota, ColTolerancia, ColReacao, ColEmbarque, ColDisponivel, ColCliente, ColGerenciadora };

// Saves and deletes of an embedded route in flight.
const QString TIPO_ROTA_EMBARCADA = QStringLiteral("rotaEmbarcada");

const int TOLERANCIA_MINIMA = 200;
const int TOLERANCIA_MAXIMA = 9999;

} // namespace

frmCadRotaEmbarcada::frmCadRotaEmbarcada(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    montarForm();
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    if (conf) {
        connect(conf->gravacoes(), &gravacoesPendentes::terminada, this, &frmCadRotaEmbarcada::gravacaoTerminada);
        connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, &frmCadRotaEmbarcada::rotaExcluida);
    }
}

void frmCadRotaEmbarcada::gravacaoTerminada(const QString& tipo, uint32_t, int resultado, uint16_t ticket)
{
    if (tipo != TIPO_ROTA_EMBARCADA || !inclusoes.contains(ticket))
        return;
    const Inclusao digitada = inclusoes.take(ticket);
    if (resultado != gravacoesPendentes::Aceita) {
        // Refused or unanswered: the inclusion again with what was typed.
        on_btnAdicionar_clicked();
        edtCadNome->setText(digitada.nome);
        lineEditTolerancia->setText(digitada.tolerancia);
        MontarReacao(digitada.reacao);
        return;
    }
    // Said once the service took it, after the answer's receive pass.
    const QString nome = digitada.nome;
    filaCaixas::depois(this, [this, nome] {
        if (perguntarSimNao(this, windowTitle(), tr("Inclusão efetuada com sucesso! Deseja cadastrar o trajeto?"),
                            tr("&Sim"), tr("&Não")))
            desenharRota(nome);
    });
}

void frmCadRotaEmbarcada::desenharRota(const QString& nome)
{
    // The list asked after the save brings the route.
    if (ticketLista >= 0) {
        desenharDepois = nome;
        return;
    }
    desenharDepois.clear();
    QTableWidget* t = lstwLayoutsCadRotaEmbarcada;
    for (int i = 0; i < t->rowCount(); ++i)
        if (celula(i, ColRota).compare(nome, Qt::CaseInsensitive) == 0) {
            t->clearSelection();
            t->setCurrentCell(i, ColRota);
            t->selectRow(i);
            mostrarLinha(i);
            break;
        }
    on_btnAbrirMapa_clicked();
}

void frmCadRotaEmbarcada::rotaExcluida(const QString& tipo, uint32_t id)
{
    if (tipo != TIPO_ROTA_EMBARCADA || id == 0)
        return;
    // The drawing open for it saves nothing to it any more.
    if (rotaMapa.rtoid == id)
        rotaMapa = RotaListada();
    QTableWidget* t = lstwLayoutsCadRotaEmbarcada;
    for (int i = t->rowCount() - 1; i >= 0; --i)
        if (celula(i, ColId).toUInt() == id)
            t->removeRow(i);
}

frmCadRotaEmbarcada::~frmCadRotaEmbarcada()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadRotaEmbarcada::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

void frmCadRotaEmbarcada::montarForm()
{
    setObjectName(QStringLiteral("frmCadRotaEmbarcada"));
    setWindowTitle(tr("Cadastro de Rota Embarcável"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/layout_areas_ymr.png")));
    resize(580, 389);
    QFont fonte = font();
    fonte.setPointSize(7);
    setFont(fonte);

    auto criar = [](auto* w, const char* nome) {
        w->setObjectName(QLatin1String(nome));
        return w;
    };
    auto botao = [&](const char* nome, const QString& texto, const char* icone) {
        auto* b = criar(new QPushButton(texto, this), nome);
        b->setIcon(QIcon(QLatin1String(icone)));
        return b;
    };

    const QRegularExpression padraoNome(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)"));
    edtNome = criar(new QLineEdit(this), "edtNome");
    edtNome->setValidator(new QRegularExpressionValidator(padraoNome, edtNome));
    auto* lblFiltro = criar(new QLabel(tr("Fil&tro:"), this), "lblFiltro");
    lblFiltro->setBuddy(edtNome);

    lstwLayoutsCadRotaEmbarcada = criar(new QTableWidget(this), "lstwLayoutsCadRotaEmbarcada");
    QFont fonteLista = lstwLayoutsCadRotaEmbarcada->font();
    fonteLista.setPointSize(8);
    lstwLayoutsCadRotaEmbarcada->setFont(fonteLista);

    btnAdicionar = botao("btnAdicionar", tr("&Adicionar"), ":/main/imagens/adicionar.png");
    btnSalvar = botao("btnSalvar", tr("&Salvar"), ":/main/imagens/salvar.png");
    btnExcluir = botao("btnExcluir", tr("E&xcluir"), ":/main/imagens/excluir.png");
    btnAbrirMapa = botao("btnAbrirMapa", tr("Abrir &mapa"), ":/main/imagens/RotaEmbarcada/AbrirMapa.png");
    btnFechar = botao("btnFechar", tr("&Fechar"), ":/main/imagens/fechar.png");
    btnEmbarcar = botao("btnEmbarcar", tr("Embarcar/&Desembarcar"), ":/main/imagens/embarcar.png");

    const QString nota = tr("Por segurança, os parâmetros e o mapa da rota não poderão ser editados.\nSe for necessário "
                            "realizar modificações,\nefetue um novo cadastro adicionando as configurações desejadas.");
    auto* label_4 = criar(new QLabel(this), "label_4");
    label_4->setPixmap(QPixmap(QStringLiteral(":/main/imagens/517i.png")));
    label_4->setMinimumSize(18, 15);
    label_4->setToolTip(nota);
    auto* label_5 = criar(new QLabel(tr("Edição de Rota"), this), "label_5");
    QFont fonteTitulo = label_5->font();
    fonteTitulo.setPointSize(9);
    label_5->setFont(fonteTitulo);
    label_5->setToolTip(nota);

    edtCadNome = criar(new QLineEdit(this), "edtCadNome");
    edtCadNome->setValidator(new QRegularExpressionValidator(padraoNome, edtCadNome));
    auto* label_3 = criar(new QLabel(tr("&Nome da rota:"), this), "label_3");
    label_3->setBuddy(edtCadNome);
    lineEditTolerancia = criar(new QLineEdit(this), "lineEditTolerancia");
    lineEditTolerancia->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{4,4}")), lineEditTolerancia));
    auto* label = criar(new QLabel(tr("&Tolerância (m):"), this), "label");
    label->setBuddy(lineEditTolerancia);
    auto* label_2 = criar(new QLabel(tr("Ação:"), this), "label_2");
    checkBoxBloqueio = criar(new QCheckBox(tr("Bloqueio"), this), "checkBoxBloqueio");
    checkBoxSirene = criar(new QCheckBox(tr("Sirene"), this), "checkBoxSirene");
    checkBoxBuzzer = criar(new QCheckBox(tr("Alerta audivel"), this), "checkBoxBuzzer");
    checkBoxAlerta = criar(new QCheckBox(tr("Report de Violação"), this), "checkBoxAlerta");
    checkBoxAlerta->setChecked(true);
    checkBoxAlerta->setEnabled(false);

    auto* geral = new QVBoxLayout(this);
    auto* filtro = new QHBoxLayout;
    filtro->addWidget(lblFiltro);
    filtro->addWidget(edtNome);
    geral->addLayout(filtro);
    auto* meio = new QHBoxLayout;
    meio->addWidget(lstwLayoutsCadRotaEmbarcada, 1);
    auto* botoes = new QVBoxLayout;
    for (QPushButton* b : {btnAdicionar, btnSalvar, btnExcluir, btnAbrirMapa, btnFechar, btnEmbarcar})
        botoes->addWidget(b);
    auto* titulo = new QHBoxLayout;
    titulo->addWidget(label_4);
    titulo->addWidget(label_5);
    botoes->addLayout(titulo);
    botoes->addStretch();
    meio->addLayout(botoes);
    geral->addLayout(meio);
    auto* campos = new QGridLayout;
    campos->addWidget(label_3, 0, 0);
    campos->addWidget(edtCadNome, 0, 1, 1, 6);
    campos->addWidget(label, 1, 0);
    campos->addWidget(lineEditTolerancia, 1, 1);
    campos->addWidget(label_2, 1, 2);
    campos->addWidget(checkBoxBloqueio, 1, 3);
    campos->addWidget(checkBoxSirene, 1, 4);
    campos->addWidget(checkBoxBuzzer, 1, 5);
    campos->addWidget(checkBoxAlerta, 1, 6);
    geral->addLayout(campos);

    QWidget* ordem[] = {edtNome, lstwLayoutsCadRotaEmbarcada, btnAdicionar, btnSalvar, btnExcluir, btnAbrirMapa,
                        btnFechar, btnEmbarcar, edtCadNome, lineEditTolerancia, checkBoxBloqueio, checkBoxSirene,
                        checkBoxBuzzer, checkBoxAlerta};
    for (size_t i = 1; i < sizeof ordem / sizeof ordem[0]; ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadRotaEmbarcada::on_btnAdicionar_clicked);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadRotaEmbarcada::on_btnSalvar_clicked);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadRotaEmbarcada::on_btnExcluir_clicked);
    connect(btnAbrirMapa, &QPushButton::clicked, this, &frmCadRotaEmbarcada::on_btnAbrirMapa_clicked);
    connect(btnEmbarcar, &QPushButton::clicked, this, &frmCadRotaEmbarcada::on_btnEmbarcar_clicked);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFechar, &QPushButton::clicked, this, &frmCadRotaEmbarcada::on_btnFechar_clicked);
    connect(lstwLayoutsCadRotaEmbarcada, &QTableWidget::clicked, this,
            &frmCadRotaEmbarcada::on_lstwLayoutsCadRotaEmbarcada_clicked);
    connect(edtNome, &QLineEdit::textChanged, this, &frmCadRotaEmbarcada::on_edtNome_textChanged);
    montaGridRotasEmbarcadas();
    desabilitaObjetos();
}

void frmCadRotaEmbarcada::exibir()
{
    show();
    montaGridRotasEmbarcadas();
    exibirRotasEmbarcadas();
}

void frmCadRotaEmbarcada::montaGridRotasEmbarcadas()
{
    QTableWidget* t = lstwLayoutsCadRotaEmbarcada;
    t->clear();
    t->setRowCount(0);
    t->setColumnCount(9);
    t->setHorizontalHeaderLabels({QStringLiteral("id"), tr("MAPA"), tr("ROTA"), tr("Tolerancia"), tr("Reacao"),
                                  tr("Embarque"), QStringLiteral("Valor(rtedisponivel) Orig."),
                                  QStringLiteral("clioid"), QStringLiteral("geroid")});
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c : {ColId, ColTolerancia, ColReacao, ColEmbarque, ColDisponivel, ColCliente, ColGerenciadora})
        t->setColumnHidden(c, true);
    t->setColumnWidth(ColMapa, 50);
    t->setStyleSheet(QStringLiteral("QTableView { selection-background-color:lightblue }"));
    t->setShowGrid(false);
}

void frmCadRotaEmbarcada::exibirRotasEmbarcadas()
{
    montaGridRotasEmbarcadas();
    limpaObjetos(true);
    ticketLista = pedidos::emitir(conf, this, [this] { emit getRotasEmbarcadas(this, 0); });
    desabilitaObjetos();
}

void frmCadRotaEmbarcada::getRotasEmbarcadasOk(uint16_t nrTicket, QList<DadosRotas>* ltDados)
{
    // An earlier reload's answer, or another requester's, would list the routes again.
    if (!ltDados || ticketLista < 0 || nrTicket != uint16_t(ticketLista))
        return;
    ticketLista = -1;
    QTableWidget* t = lstwLayoutsCadRotaEmbarcada;
    t->setSortingEnabled(false);
    t->setRowCount(0);
    for (const DadosRotas& r : qAsConst(*ltDados)) {
        const int linha = t->rowCount();
        t->insertRow(linha);
        const QByteArray bytes(r.rtenome, int(strnlen(r.rtenome, sizeof r.rtenome)));
        const QString nome = deLocal8Bit(bytes);
        const QString valores[] = {QString::number(r.idRota), QString(), nome, QString::number(r.rtetolerancia),
                                   QString::number(r.rtereacao), QString(), QString::number(r.rtedisponivel),
                                   QString::number(r.idCliente), QString::number(r.idGerenciadora)};
        for (int c = 0; c < 9; ++c) {
            auto* item = new QTableWidgetItem(valores[c]);
            if (c == ColRota) {
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                // The service's own bytes, sent back as they came.
                item->setData(Qt::UserRole, bytes);
            }
            t->setItem(linha, c, item);
        }
        if (r.rtedisponivel != 0) {
            auto* imagem = new QLabel;
            imagem->setPixmap(QPixmap(QStringLiteral(":/main/imagens/ativado.png")));
            imagem->setAlignment(Qt::AlignCenter);
            t->setCellWidget(linha, ColMapa, imagem);
        }
    }
    t->sortItems(ColRota, Qt::AscendingOrder);
    // The filter in force applies to the new rows too.
    filtrar(edtNome->text());
    if (!desenharDepois.isEmpty())
        desenharRota(desenharDepois);
}

void frmCadRotaEmbarcada::filtrar(const QString& texto)
{
    QTableWidget* t = lstwLayoutsCadRotaEmbarcada;
    for (int i = 0; i < t->rowCount(); ++i) {
        const QString nome = celula(i, ColRota);
        t->setRowHidden(i, !(nome.isEmpty() || inclusao || nome.contains(texto, Qt::CaseInsensitive)));
    }
    // What the filter hides is out of reach of the buttons.
    selecaovisivel::soltarOcultas(t);
}

void frmCadRotaEmbarcada::on_edtNome_textChanged(const QString& arg1)
{
    filtrar(arg1);
    limpaObjetos(false);
}

void frmCadRotaEmbarcada::on_lstwLayoutsCadRotaEmbarcada_clicked(const QModelIndex& index)
{
    if (index.isValid())
        mostrarLinha(index.row());
}

void frmCadRotaEmbarcada::mostrarLinha(int linha)
{
    desabilitaObjetos();
    btnExcluir->setText(tr("Excluir"));
    btnExcluir->setEnabled(true);
    btnAbrirMapa->setEnabled(true);
    btnEmbarcar->setEnabled(celula(linha, ColDisponivel) != QLatin1String("0"));
    lineEditTolerancia->setText(celula(linha, ColTolerancia));
    edtCadNome->setText(celula(linha, ColRota));
    MontarReacao(uint8_t(celula(linha, ColReacao).toUInt()));
    edtNome->setFocus();
    inclusao = false;
}

void frmCadRotaEmbarcada::on_btnAdicionar_clicked()
{
    lstwLayoutsCadRotaEmbarcada->clearSelection();
    btnExcluir->setEnabled(true);
    btnSalvar->setEnabled(true);
    btnEmbarcar->setEnabled(false);
    btnAbrirMapa->setEnabled(false);
    edtNome->setEnabled(false);
    btnExcluir->setText(tr("Cancelar"));
    limpaObjetos(true);
    habilitaObjetos();
    edtCadNome->setFocus();
    inclusao = true;
}

void frmCadRotaEmbarcada::on_btnSalvar_clicked()
{
    if (!ConsisteObjetos())
        return;
    btnExcluir->setText(tr("Excluir"));
    // The question comes with the service's acceptance (gravacaoTerminada).
    AtualizaBD(false);
}

bool frmCadRotaEmbarcada::ConsisteObjetos()
{
    const QString titulo = tr("Rota Embarcável");
    if (!perguntarSimNao(this, windowTitle(), tr("Confirma os dados?"), tr("&Sim"), tr("&Não")))
        return false;
    // A name of blanks only is no name.
    if (nomeSimplificado().isEmpty()) {
        QMessageBox::information(this, titulo, tr("Informe o nome da Rota!"));
        edtCadNome->setFocus();
        return false;
    }
    if (!nomeRotaCodificavel(this, titulo, nomeSimplificado())) {
        edtCadNome->setFocus();
        return false;
    }
    if (paraLocal8Bit(nomeSimplificado()).size() > TAMANHO_MAXIMO_NOME) {
        QMessageBox::information(this, titulo,
                                 tr("O nome da Rota deve ter no máximo %1 caracteres!").arg(TAMANHO_MAXIMO_NOME));
        edtCadNome->setFocus();
        return false;
    }
    if (lineEditTolerancia->text().isEmpty()) {
        QMessageBox::information(this, titulo, tr("Informe a Tolerância!"));
        lineEditTolerancia->setFocus();
        return false;
    }
    const int tolerancia = lineEditTolerancia->text().toInt();
    if (tolerancia < TOLERANCIA_MINIMA || tolerancia > TOLERANCIA_MAXIMA) {
        QMessageBox::information(this, titulo,
                                 tr("Valores permitidos para Tolerância entre %1(mts) e %2(mts)!")
                                     .arg(TOLERANCIA_MINIMA)
                                     .arg(TOLERANCIA_MAXIMA));
        lineEditTolerancia->setFocus();
        return false;
    }
    uint8_t reacao = 0;
    TratarReacao(reacao);
    if (reacao == 0) {
        QMessageBox::information(this, titulo,
                                 tr("Selecione uma das opções(Bloqueio/Sirene/Alerta audivel/Report de Violação !"));
        checkBoxBloqueio->setFocus();
        return false;
    }
    return true;
}

bool frmCadRotaEmbarcada::nomeRotaCodificavel(QWidget* pai, const QString& titulo, const QString& nome)
{
    const QString fora = foraDeLocal8Bit(nome);
    if (fora.isEmpty())
        return true;
    QMessageBox::information(pai, titulo, tr("O nome da Rota contém caracteres não aceitos: %1").arg(fora));
    return false;
}

bool frmCadRotaEmbarcada::ValidaNomeRota(const QString& nome)
{
    QTableWidget* t = lstwLayoutsCadRotaEmbarcada;
    for (int i = 0; i < t->rowCount(); ++i)
        if (celula(i, ColRota) == nome) {
            QMessageBox::warning(this, tr("Atenção"), tr("Nome %1 já utilizado!").arg(nome));
            return false;
        }
    return true;
}

void frmCadRotaEmbarcada::TratarReacao(uint8_t& reacao) const
{
    reacao = 0;
    if (checkBoxAlerta->isChecked())
        reacao |= 0x01;
    if (checkBoxBuzzer->isChecked())
        reacao |= 0x02;
    if (checkBoxSirene->isChecked())
        reacao |= 0x08;
    if (checkBoxBloqueio->isChecked())
        reacao |= 0x10;
}

void frmCadRotaEmbarcada::MontarReacao(uint8_t reacao)
{
    checkBoxAlerta->setChecked(reacao & 0x01);
    checkBoxBuzzer->setChecked(reacao & 0x02);
    checkBoxSirene->setChecked(reacao & 0x08);
    checkBoxBloqueio->setChecked(reacao & 0x10);
}

// A new route from the fields, or (AssociaMapa) the route the drawing window was opened for
// again as available, with its own listed name, tolerance and reaction.
bool frmCadRotaEmbarcada::AtualizaBD(bool AssociaMapa)
{
    const int linha = linhaAtual();
    uint32_t rtoid = 0;
    uint8_t rtedisponivel = 0;
    QString nome;
    QByteArray bytes;
    uint32_t tolerancia = 0;
    uint8_t reacao = 0;
    if (AssociaMapa) {
        // The route the drawing window was opened for, as it was listed then.
        if (rotaMapa.rtoid == 0)
            return false;
        rtoid = rotaMapa.rtoid;
        rtedisponivel = 1;
        bytes = rotaMapa.nome;
        tolerancia = rotaMapa.tolerancia;
        reacao = rotaMapa.reacao;
    } else {
        nome = nomeSimplificado();
        if (inclusao) {
            if (!ValidaNomeRota(nome))
                return false;
        } else if (linha >= 0) {
            rtoid = celula(linha, ColId).toUInt();
            rtedisponivel = uint8_t(celula(linha, ColDisponivel).toUInt());
        }
        bytes = nome.isEmpty() && linha >= 0 ? nomeListado(linha) : paraLocal8Bit(nome);
        tolerancia = lineEditTolerancia->text().toUInt();
        TratarReacao(reacao);
    }
    if (bytes.isEmpty() || bytes.size() > TAMANHO_MAXIMO_NOME)
        return false;
    char rtenome[512] = {};
    memcpy(rtenome, bytes.constData(), size_t(bytes.size()));
    const int ticket = gravacao::enviar(conf, this, TIPO_ROTA_EMBARCADA, rtoid, [&] {
        emit setRotasEmbarcadas(this, rtoid, rtenome, tolerancia, reacao, rtedisponivel);
    });
    if (!AssociaMapa && ticket >= 0)
        inclusoes.insert(uint16_t(ticket), {nome, lineEditTolerancia->text(), reacao});
    exibirRotasEmbarcadas();
    desabilitaObjetos();
    return true;
}

void frmCadRotaEmbarcada::on_btnExcluir_clicked()
{
    if (btnExcluir->text().compare(QLatin1String("Cancelar"), Qt::CaseInsensitive) == 0
        || btnExcluir->text() == tr("Cancelar")) {
        btnExcluir->setText(tr("Excluir"));
        limpaObjetos(true);
        desabilitaObjetos();
        exibirRotasEmbarcadas();
        return;
    }
    const int linha = linhaEscolhida();
    if (linha < 0)
        return;
    // Taken before the question: answers may add rows or reload the list while it is open.
    const uint32_t rtoid = celula(linha, ColId).toUInt();
    if (!perguntarSimNao(this, windowTitle(),
                         tr("Deseja realmente excluir a rota (%1) selecionada?").arg(celula(linha, ColRota)),
                         tr("&Sim"), tr("&Não")))
        return;
    gravacao::excluir(conf, this, TIPO_ROTA_EMBARCADA, rtoid, [this, rtoid] { emit delRotasEmbarcadas(this, rtoid); });
    exibirRotasEmbarcadas();
}

void frmCadRotaEmbarcada::on_btnAbrirMapa_clicked()
{
    ChamadaMapa();
}

void frmCadRotaEmbarcada::CarregaDadosMapa(DadosMapa& DadosMP, int linha)
{
    DadosMP = DadosMapa();
    DadosMP.rtoid = celula(linha, ColId).toUInt();
    const QByteArray nome = nomeListado(linha).left(TAMANHO_MAXIMO_NOME);
    memcpy(DadosMP.rtenome, nome.constData(), size_t(nome.size()));
    // The route's own tolerance, whatever the fields show after a filter change.
    DadosMP.rtetolerancia = celula(linha, ColTolerancia).toUInt();
    DadosMP.rtedisponivel = uint8_t(celula(linha, ColDisponivel).toUInt());
    DadosMP.clioid = celula(linha, ColCliente).toUInt();
    DadosMP.geroid = celula(linha, ColGerenciadora).toUInt();
}

void frmCadRotaEmbarcada::ChamadaMapa()
{
    // One drawing at a time: a click while one waits or runs does nothing.
    if (mapaEmUso)
        return;
    const int linha = linhaEscolhida();
    if (linha < 0)
        return;
    mapaEmUso = true;
    DadosMapa dados;
    CarregaDadosMapa(dados, linha);
    rotaMapa = {celula(linha, ColId).toUInt(), nomeListado(linha), celula(linha, ColTolerancia).toUInt(),
                uint8_t(celula(linha, ColReacao).toUInt())};
    // The window asks for its token and shows itself; nothing waits for it here.
    auto* mapa = new frmCadRotaEmbarcadaMapa(this, &dados, EnderecosRotas::ambienteConfigurado());
    connect(mapa, &frmCadRotaEmbarcadaMapa::encerrada, this, [this, mapa](bool associado) {
        mapaEmUso = false;
        mapa->deleteLater();
        // The save reloads the list and leaves editing.
        if (associado)
            AtualizaBD(true);
    });
}

void frmCadRotaEmbarcada::on_btnEmbarcar_clicked()
{
    const int linha = linhaEscolhida();
    if (linha < 0)
        return;
    // The route's own tolerance and reaction, as listed.
    const uint8_t reacao = uint8_t(celula(linha, ColReacao).toUInt());
    auto* janela = new frmEmbarqueRota(this, conf, celula(linha, ColId).toUInt(), celula(linha, ColRota),
                                       celula(linha, ColTolerancia), reacao & 0x10, reacao & 0x08, reacao & 0x02,
                                       reacao & 0x01);
    connect(janela, &frmEmbarqueRota::embarcar, this, &frmCadRotaEmbarcada::embarcarRota);
    connect(janela, &frmEmbarqueRota::desembarcar, this, &frmCadRotaEmbarcada::desembarcarRota);
    connect(this, &frmCadRotaEmbarcada::embarqueOK, janela, &frmEmbarqueRota::retornoEmbarque);
    janela->exec();
    delete janela;
    exibirRotasEmbarcadas();
    desabilitaObjetos();
}

void frmCadRotaEmbarcada::on_btnFechar_clicked()
{
    btnExcluir->setText(tr("Excluir"));
}

void frmCadRotaEmbarcada::delRotasEmbarcadasOk(uint32_t&)
{
    informarDepois(tr("Rota Embarcável"), tr("Exclusão efetuada com sucesso!"));
}

void frmCadRotaEmbarcada::embarcarRotaOk(uint32_t&)
{
    emit embarqueOK();
    informarDepois(tr("Rota Embarcável"), tr("Comando para embarque de rota enviado com sucesso!"));
}

void frmCadRotaEmbarcada::desembarcarRotaOk(uint32_t&)
{
    emit embarqueOK();
    informarDepois(tr("Rota Embarcável"), tr("Comando para desembarque de rota enviado com sucesso!!"));
}

// After the answer's receive pass, so the connection keeps reading while it is open.
void frmCadRotaEmbarcada::informarDepois(const QString& titulo, const QString& texto)
{
    filaCaixas::depois(this, [this, titulo, texto] { QMessageBox::information(this, titulo, texto); });
}

void frmCadRotaEmbarcada::desabilitaObjetos()
{
    for (QWidget* w : std::initializer_list<QWidget*>{btnExcluir, btnSalvar, btnEmbarcar, edtCadNome,
                                                      lineEditTolerancia, checkBoxBloqueio, checkBoxSirene,
                                                      checkBoxBuzzer})
        w->setEnabled(false);
    // Outside an inclusion nothing of the reaction can be changed.
    checkBoxAlerta->setEnabled(false);
    edtNome->setEnabled(true);
}

void frmCadRotaEmbarcada::habilitaObjetos()
{
    for (QWidget* w : std::initializer_list<QWidget*>{btnSalvar, edtCadNome, lineEditTolerancia, checkBoxBloqueio,
                                                      checkBoxSirene, checkBoxBuzzer, checkBoxAlerta})
        w->setEnabled(true);
}

void frmCadRotaEmbarcada::limpaObjetos(bool flg)
{
    if (flg)
        edtNome->clear();
    edtCadNome->clear();
    lineEditTolerancia->clear();
    checkBoxBloqueio->setChecked(false);
    checkBoxSirene->setChecked(false);
    checkBoxBuzzer->setChecked(false);
}

int frmCadRotaEmbarcada::linhaEscolhida()
{
    QTableWidget* t = lstwLayoutsCadRotaEmbarcada;
    linhasSelecionadas.clear();
    // A select-all by keyboard takes hidden rows too: they are left out here.
    for (const QModelIndex& i : t->selectionModel()->selectedRows())
        if (!t->isRowHidden(i.row()))
            linhasSelecionadas << i.row();
    if (linhasSelecionadas.size() == 1)
        return linhasSelecionadas.first();
    QMessageBox::information(this, tr("Rota Embarcável"), tr("Selecione uma Rota!"));
    return -1;
}

int frmCadRotaEmbarcada::linhaAtual() const
{
    return lstwLayoutsCadRotaEmbarcada->currentRow();
}

QString frmCadRotaEmbarcada::celula(int linha, int coluna) const
{
    const QTableWidgetItem* item = lstwLayoutsCadRotaEmbarcada->item(linha, coluna);
    return item ? item->text() : QString();
}

QByteArray frmCadRotaEmbarcada::nomeListado(int linha) const
{
    const QTableWidgetItem* item = lstwLayoutsCadRotaEmbarcada->item(linha, ColRota);
    return item ? item->data(Qt::UserRole).toByteArray() : QByteArray();
}

QString frmCadRotaEmbarcada::nomeSimplificado() const
{
    return edtCadNome->text().simplified();
}
