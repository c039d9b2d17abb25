// Vehicle window: construction, showing a vehicle, following its positions, clearing.
#include "vehicle/frmveiculo.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/loginprofiler.h"
#include "core/sdebug.h"
#include "vehicle/sframeevento.h"
#include "widgets/geometriajanela.h"

namespace {

// One occurrence panel in a scroll area filling the page.
sFrameEvento* criarPainel(QDialog* janela, QVBoxLayout* layout, int tipo, cliConf* conf)
{
    QScrollArea* rolagem = new QScrollArea(janela);
    rolagem->setWidgetResizable(true);
    sFrameEvento* painel = new sFrameEvento(janela, tipo, conf);
    rolagem->setWidget(painel);
    layout->addWidget(rolagem);
    return painel;
}

// A scroll area that asks for its whole content: where the screen has room nothing scrolls.
class RolagemInteira : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const int moldura = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(moldura, moldura) : QScrollArea::sizeHint();
    }
};

// The page's content in a scroll area: the window fits a small screen with Ok in sight, and
// the page stays the tab's widget.
void rolarPagina(QWidget* pagina)
{
    QLayout* grade = pagina->layout();
    if (!grade)
        return;
    auto* conteudo = new QWidget;
    // Takes the layout with the widgets it holds.
    conteudo->setLayout(grade);
    auto* rolagem = new RolagemInteira(pagina);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(conteudo);
    auto* layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rolagem);
}

} // namespace

frmVeiculo::frmVeiculo(QWidget* parent, cliConf* conf)
    : QDialog(parent), classe(QStringLiteral("frmVeiculo")), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    for (QWidget* pagina : {tabDados, tabImagem, tabSegurancaAtuacao, tabSegurancaVormdt})
        rolarPagina(pagina);

    lblVeiculoMapa = new QLabel(frame);
    lblVeiculoMapaVormdt = new QLabel(frmMapaVORMDT);

    configurarCorEdit();
    lblPtoRefPosicao->hide();
    edtPtoRefPosicao->hide();

    ledtSenha900->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(
            "([A-Z]|[a-z]|[0-9]){5}-([A-Z]|[a-z]|[0-9]){5}-([A-Z]|[a-z]|[0-9]){5}")),
        this));

    QVBoxLayout* layoutAlertas = new QVBoxLayout(tabAlertas);
    frameAlertas = criarPainel(this, layoutAlertas, 2, conf);

    QVBoxLayout* layoutTexto = new QVBoxLayout(tabTextoLivre);
    frameTextoLivre = criarPainel(this, layoutTexto, 0, conf);
    QHBoxLayout* linhaTexto = new QHBoxLayout();
    QVBoxLayout* colunaTexto = new QVBoxLayout();
    QLabel* lblTextoLivre = new QLabel(tr("Texto livre:"), this);
    lblTextoLivre->setMaximumHeight(16);
    colunaTexto->addWidget(lblTextoLivre);
    txtTextoLivre = new QTextEdit(this);
    txtTextoLivre->setMaximumHeight(80);
    colunaTexto->addWidget(txtTextoLivre);
    lblCaracteres = new QLabel(tr("Caracteres: 0"), this);
    lblCaracteres->setMaximumHeight(16);
    colunaTexto->addWidget(lblCaracteres);
    linhaTexto->addLayout(colunaTexto);
    QPushButton* btnEnviar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Enviar"), this);
    linhaTexto->addWidget(btnEnviar);
    layoutTexto->addLayout(linhaTexto);
    connect(txtTextoLivre, &QTextEdit::textChanged, this, &frmVeiculo::textoLivreChanged);
    connect(btnEnviar, &QPushButton::clicked, this, &frmVeiculo::cmdTextoLivreTeclado);

    QVBoxLayout* layoutMacros = new QVBoxLayout(tabMacros);
    frameMacros = criarPainel(this, layoutMacros, 3, conf);

    connect(frameAlertas, &sFrameEvento::concluirOcorrencia, this, &frmVeiculo::concluirOcorrencia);
    connect(frameAlertas, &sFrameEvento::requestMorePending, this, &frmVeiculo::requestMorePending);
    connect(frameAlertas, &sFrameEvento::atualizarOcorrenciaStatus, this, &frmVeiculo::atualizarOcorrenciaStatus);
    connect(frameAlertas, qOverload<dadosOcorrencia&>(&sFrameEvento::concluirTodasOcorrencias), this,
            &frmVeiculo::concluirTodasOcorrencias);
    for (sFrameEvento* painel : {frameMacros, frameTextoLivre}) {
        connect(painel, &sFrameEvento::concluirOcorrencia, this, &frmVeiculo::concluirOcorrencia);
        connect(painel, &sFrameEvento::atualizarOcorrenciaStatus, this, &frmVeiculo::atualizarOcorrenciaStatus);
        connect(painel, &sFrameEvento::inserirPontoReferenciaEvento, this,
                &frmVeiculo::inserirPontoReferenciaEvento);
        connect(painel, &sFrameEvento::requestMorePending, this, &frmVeiculo::requestMorePending);
    }

    tituloAbaSeguranca = tabWidget->tabText(tabWidget->indexOf(tabSegurancaAtuacao));
}

frmVeiculo::~frmVeiculo()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

QList<QWidget*> frmVeiculo::widgetsModoConfiguracao() const
{
    return {lblAd1,         lblAd2,           lblAd3,         ledtAd1Valor,       ledtAd2Valor,
            ledtAd3Valor,   ledtTd1Valor,     ledtTd2Valor,   ledtTd3Valor,       ledtUm1Valor,
            ledtUm2Valor,   ledtUm3Valor,     groupBox_5,     lblMotorista,       ledtMotorista,
            lblVelocidade,  lblHodometro,     lblRpm,         lblBateria,         lblHorimetro,
            ledtVelocidade, ledtHodometro,    ledtRpm,        ledtBateria,        ledtHorimetro,
            lblIgnicao,     lblBloqueio,      lblGps,         lblSatelite,        lblOperacao,
            lblPixmapIgnicao, lblPixmapBloqueio, lblPixmapGps, lblPixmapSatelite, lblPixmapOperacao,
            lblPixmapPanico, lblPixmapPanicoTeste, lblPanico, lblPanicoTeste};
}

void frmVeiculo::mostrarVeiculo(uint32_t id, const QList<uint32_t>& lstatg, bool abrirAba)
{
    SDEBUG(1, "mostrarVeiculo() veioid=%d\n", static_cast<int>(id));
    if (id == 0)
        return;
    // A refresh of the vehicle shown keeps what its security screens show.
    const bool atualizacao = !abrirAba && id == veioid;
    veioid = id;
    const dadosVeiculo veiculo = conf->getVeiculo(veioid);
    setWindowTitle(veiculo.getPlaca());

    lblImagem->setPixmap(conf->getVeiImagem(veioid));
    lblImagemData->setText(conf->getVeiImagemData(veioid));
    btnSalvarImagem->setVisible(!lblImagem->pixmap(Qt::ReturnByValue).isNull());

    QWidget* aba = nullptr;
    const uint8_t classeEquip = veiculo.getEquipClasse();
    if (classeEquip != 24 && classeEquip != 103) {
        if (abrirImagem)
            aba = tabImagem;
        else if (abrirTexto)
            aba = tabTextoLivre;
        else if (abrirMacro)
            aba = tabMacros;
    }
    if (abrirAlerta)
        aba = tabAlertas;

    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veioid);
    motoristaLogin = posicao.getMotoristaLogin();
    if (motoristaLogin != 0 && buscarNomeMotorista(motoristaLogin, veioid).isEmpty())
        emit getMotorista(this, veioid, motoristaLogin);

    abrirImagem = abrirAlerta = abrirTexto = abrirMacro = false;

    // Configuration mode may have disabled tabs at an earlier showing: the rules below start
    // from every tab usable.
    if (!conf->isLoginAdministrador())
        for (int i = 1; i < tabWidget->count(); ++i)
            tabWidget->setTabEnabled(i, true);

    carregarDados(veiculo);
    carregarImagemStatus(veiculo);
    ocultarAcessorios();
    ocultarSensores();
    ocultarAtuadores();
    verificarEquipamento(veiculo.getEquipModelo() == 1 ? 1 : 0);
    carregarAcessorios(veiculo);
    carregarSensores(veiculo, lstatg);
    carregarAtuadores(veiculo);
    verificarTeclado(atualizacao);
    verificarClasse(veiculo);

    if (abrirAba)
        tabWidget->setCurrentIndex(aba ? tabWidget->indexOf(aba) : tabWidget->indexOf(tabDados));
    if (!atualizacao)
        limparTelaSeguranca();

    mostrarEventos(veioid);

    if (conf->temAcessorioSerial(veioid, 235))
        maxCaracteres = 160;
    else if (conf->temAcessorioSerial(veioid, 224))
        maxCaracteres = 900;
    else if (conf->temAcessorioSerial(veioid, 202))
        maxCaracteres = 230;
    else
        maxCaracteres = 125;

    emit atuPanicoTeste(this, veioid);

    const QList<QWidget*> widgets = widgetsModoConfiguracao();
    if (conf->isLoginAdministrador()) {
        for (QWidget* w : widgets)
            w->hide();
        for (int i = 1; i < tabWidget->count(); ++i)
            tabWidget->setTabEnabled(i, false);
    } else {
        for (QWidget* w : widgets)
            w->show();
        if (veiculo.getEquipModelo() == 24)
            for (QWidget* pagina : {tabImagem, tabSegurancaAtuacao, tabTextoLivre, tabMacros}) {
                const int i = tabWidget->indexOf(pagina);
                if (i >= 0)
                    tabWidget->setTabEnabled(i, false);
            }
    }

    const bool abrindo = !isVisible();
    show();
    // Opened at the size of its content where the screen has room.
    if (abrindo)
        ajustarAoConteudo(this);
}

void frmVeiculo::insVeiculo_posicao(const dadosVeiculo_posicao& veip)
{
    SDEBUG(1, " %s\n", "insVeiculo_posicao(dadosVeiculo_posicao & veip)");
    if (isVisible() && veip.getVeioid() == veioid)
        emit getDispositivosInibidos(this, veioid);
}

void frmVeiculo::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl)
{
    QElapsedTimer relogio;
    relogio.start();
    // The list is shared with the other receivers: read it without copying it.
    if (isVisible())
        for (const dadosVeiculo_posicao& veip : qAsConst(veipl))
            insVeiculo_posicao(veip);
    LoginProfiler::instance().event(QStringLiteral("frmveiculo.insVeiculo_posicao_carga_inicial.done"),
                                    QStringLiteral("duration_ms=%1").arg(relogio.elapsed()), veipl.size(), -1);
}

void frmVeiculo::limparDados()
{
    SDEBUG(1, " %s\n", "limparDados()");
    for (QLineEdit* edit : {ledtPlaca, ledtCor, ledtModelo, ledtEqModelo, ledtCliente, ledtVelocidade, ledtHodometro,
                            ledtRpm, ledtBateria, ledtHorimetro, ledtMotorista, ledtData, ledtLatitude, ledtLongitude,
                            ledtUf, ledtMunicipio, ledtRua, ledtReferencia})
        edit->clear();
    // The free text stays across showings: so does its count.
    const int caracteres = txtTextoLivre->toPlainText().size();
    lblCaracteres->setText(caracteres ? tr("Caracteres: ") + QString::number(caracteres) : tr("Caracteres : 0"));
}

void frmVeiculo::limpar()
{
    SDEBUG(1, " %s\n", "limpar()");
    frameAlertas->limpar();
    frameTextoLivre->limpar();
    frameMacros->limpar();
}

void frmVeiculo::accept()
{
    txtTextoLivre->clear();
    QDialog::accept();
}

void frmVeiculo::reject()
{
    txtTextoLivre->clear();
    QDialog::reject();
}
