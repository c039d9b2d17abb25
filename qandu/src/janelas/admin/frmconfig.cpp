// The configuration dialog: life cycle, the tabs that follow the login, the workstation
// settings and the OK and Cancel handling.
#include "admin/frmconfig.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyleFactory>

#include "state/cliconf.h"
#include "core/implantacao.h"
#include "core/sdebug.h"

namespace {

const int PORTA_PROXY_PADRAO = 8080;

int segundos(const QTime& t)
{
    return t.hour() * 3600 + t.minute() * 60 + t.second();
}

// Reads an occurrence field the way the order, limit and hour slots do: a number from
// 0 to maximo is taken; below 0 gives abaixo, above maximo gives maximo. Returns false when
// nothing is to be stored.
bool lerLimite(const QString& texto, int maximo, int abaixo, int* valor, bool* corrigir)
{
    const QString limpo = texto.simplified().trimmed();
    bool ok = false;
    const int v = limpo.toInt(&ok);
    *corrigir = false;
    if (v == 0 && limpo.size() >= 2) {
        *valor = 0;
        *corrigir = true;
        return false;
    }
    if (v < 0) {
        *valor = abaixo;
        *corrigir = true;
    } else if (v > maximo) {
        *valor = maximo;
        *corrigir = true;
    } else {
        *valor = v;
    }
    return true;
}

// What the map reads as the private map server: an IPv4 address or a host name, with an
// optional ":port" from 1 to 65535.
bool enderecoMapaValido(const QString& endereco)
{
    // Four groups of one to three digits, leading zeros allowed, each at most 255.
    static const QRegularExpression grupo(QStringLiteral("^[0-9]{1,3}$"));
    static const QRegularExpression rotulo(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    static const QRegularExpression numeros(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression porta(QStringLiteral("^[0-9]{1,5}$"));
    QString host = endereco;
    const int doisPontos = endereco.lastIndexOf(QLatin1Char(':'));
    if (doisPontos >= 0) {
        const QString p = endereco.mid(doisPontos + 1);
        if (!porta.match(p).hasMatch() || p.toInt() < 1 || p.toInt() > 65535)
            return false;
        host = endereco.left(doisPontos);
    }
    if (host.isEmpty() || host.size() > 253)
        return false;
    const QStringList rotulos = host.split(QLatin1Char('.'));
    // A name whose last part is a number is an address and must be a whole one.
    if (numeros.match(rotulos.last()).hasMatch()) {
        if (rotulos.size() != 4)
            return false;
        for (const QString& g : rotulos)
            if (!grupo.match(g).hasMatch() || g.toInt() > 255)
                return false;
        return true;
    }
    for (const QString& r : rotulos)
        if (!rotulo.match(r).hasMatch())
            return false;
    return true;
}

} // namespace

frmConfig::frmConfig(QWidget* parent, cliConf* c, QApplication* /*app*/, frmMain* p, const QString& v)
    : QDialog(parent), conf(c), principal(p), versao(v), detalheIps(c, this), detalheLogins(c, this)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    tempoUpdateGoogle = QTime(0, 1);

    conf->setTipoPortaGoogle(0);
    conf->setVlrPortaPadraoGoogle(0);

    grbMudancaLayout->hide();
    ledtServidor->setReadOnly(true);
    spnbPorta->setReadOnly(true);

    cmbEstilo->addItems(QStyleFactory::keys());
    QColorDialog::setCustomColor(0, QColor(255, 255, 192));

    spbTempoAnaliseSemSinal->setValue(conf->getTempoAnaliseSemSinal());
    grbConfiguracaoSom->setEnabled(true);
    tabOcorrencia->setEnabled(true);
    mostrarMapaMapServerEnd();
    ledtMapaGeoportalEnd->setText(conf->getMapaWebEnd());

    const QStringList expiracoes{tr("15 minutos"), tr("30 minutos"), tr("1 hora"),
                                 tr("6 horas"),    tr("12 horas"),   tr("24 horas")};
    cmbTempoExpGprs->addItems(expiracoes);
    cmbTempoExpSatelital->addItems(expiracoes);
    lineEditNomePerfil->hide();
    labelNomePerfil->hide();
    scrollArea->hide();

    mostrarOrdem();

    connect(rbtnMapaMapServer, &QRadioButton::toggled, ledtMapaMapServerEnd, &QWidget::setEnabled);
    connect(rbtnMapaGeoportal, &QRadioButton::toggled, ledtMapaGeoportalEnd, &QWidget::setEnabled);
    connect(rbtnMapaQandu, &QRadioButton::clicked, ledtMapaMapServerEnd, &QWidget::setDisabled);
    connect(rbtnMapaQandu, &QRadioButton::clicked, ledtMapaGeoportalEnd, &QWidget::setDisabled);
    connect(pushButtonA, &QPushButton::clicked, this, &frmConfig::novoPerfil);
    connect(pushButtonB, &QPushButton::clicked, this, &frmConfig::editarPerfil);
    connect(radioBtCrescente, &QRadioButton::clicked, this, &frmConfig::setRadioCrescenteChanged);
    connect(radioBtDecrescente, &QRadioButton::clicked, this, &frmConfig::setRadioDecrescenteChanged);
    connect(textMaxNumOcorrencias, &QSpinBox::textChanged, this,
            &frmConfig::setTextChanged);
    connect(textMaxHorasOcorrencias, &QSpinBox::textChanged, this,
            &frmConfig::setHorasChanged);
    connect(rbBrakenvale, &QRadioButton::clicked, this, &frmConfig::setLookAndFeelBrakenvale);
    connect(rbVorlak, &QRadioButton::clicked, this, &frmConfig::setLookAndFeelVorlak);
    connect(rbCorvessa, &QRadioButton::clicked, this, &frmConfig::setLookAndFeelCorvessa);

    criarPainelIp();
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this, &frmConfig::gravacaoServicoTerminada);
    logoff();
    // Never narrower than its texts need in the language in use, whatever size it is given.
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
}

frmConfig::~frmConfig()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete paiIps;
}

void frmConfig::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

void frmConfig::mostrarOrdem()
{
    const uint32_t ordem = conf->getOrdemFiltro();
    if (ordem == 1) {
        radioBtCrescente->setChecked(true);
        radioBtDecrescente->setChecked(false);
    } else if (ordem == 0) {
        radioBtCrescente->setChecked(false);
        radioBtDecrescente->setChecked(true);
    }
    textMaxNumOcorrencias->setValue(conf->getNumOcorrencias());
    textMaxHorasOcorrencias->setValue(conf->getHorasOcorrencias());
}

// The address is shown as stored; OK writes it back only when the operator changed it.
void frmConfig::mostrarMapaMapServerEnd()
{
    mapaMapServerEndMostrado = conf->getMapaMapServerEnd();
    ledtMapaMapServerEnd->setText(mapaMapServerEndMostrado);
}

QAbstractButton* frmConfig::fonteMapaMarcada() const
{
    const QList<QAbstractButton*> fontes{rbtnMapaQandu, rbtnMapaMapServer, rbtnMapaGeoportal};
    for (QAbstractButton* b : fontes)
        if (b->isChecked())
            return b;
    return nullptr;
}

bool frmConfig::mapaMapServerEndAlterado() const
{
    return ledtMapaMapServerEnd->text() != mapaMapServerEndMostrado;
}

void frmConfig::mostrarCor(QLabel* amostra, uint32_t cor, int altura)
{
    QPixmap p(149, altura);
    p.fill(QColor(QRgb(cor)));
    amostra->setPixmap(p);
}

int frmConfig::exec()
{
    SDEBUG(1, " %s\n", " > exec()");
    // The build's host and port are shown; they are stored only at OK.
    ledtServidor->setText(implantacao::servidorServico());
    spnbPorta->setValue(implantacao::portaServico());

    setEstilo(conf->getEstiloString());
    cmbEstilo->setCurrentText(conf->getEstiloString());
    indiceEstilo = cmbEstilo->currentIndex();

    corOcorrencia = conf->getCorOcorrencia();
    corSemSinal = conf->getCorSemSinal();
    mostrarCor(lblCorOcorrencia, corOcorrencia, 25);
    mostrarCor(lblCorSemSinal, corSemSinal, 25);

    spbTempoAnaliseSemSinal->setValue(conf->getTempoAnaliseSemSinal());
    ledtAlertaSom->setText(conf->getSomAlerta());
    chkAlertaSom->setChecked(conf->getSomAlertaHabilitado());
    ledtPanicoSom->setText(conf->getSomPanico());
    chkPanicoSom->setChecked(conf->getSomPanicoHabilitado());
    ledtTextoLivreSom->setText(conf->getSomTextoLivre());
    chkTextoLivreSom->setChecked(conf->getSomTextoLivreHabilitado());
    ledtMacroSom->setText(conf->getSomMacro());
    chkMacroSom->setChecked(conf->getSomMacroHabilitado());

    rbtnMapaQandu->setChecked(conf->getTipoServidorMapa() == 0);
    rbtnMapaMapServer->setChecked(conf->getTipoServidorMapa() == 1);
    rbtnMapaGeoportal->setChecked(conf->getTipoServidorMapa() == 2);
    fonteMapaMostrada = fonteMapaMarcada();
    rbtnPortaAutomatica->setChecked(conf->getTipoPortaGoogle() == 0);
    rbtnPortaPadrao->setChecked(conf->getTipoPortaGoogle() == 1);
    spnbPortaPadrao->setValue(conf->getVlrPortaPadraoGoogle());
    mostrarMapaMapServerEnd();
    ledtMapaGeoportalEnd->setText(conf->getMapaWebEnd());

    chkAjusteColunas->setChecked(ajustarColunas);
    chkAjusteLinhas->setChecked(ajustarLinhas);
    chkKeepAlive->setChecked(keepAlive);
    chkEnviarLogConexao->setChecked(enviarLogConexao);
    tmedtTempoUpdateGoogle->setTime(tempoUpdateGoogle);

    chkUsarProxy->setChecked(conf->getProxyHabilitado());
    ledtProxyHost->setText(conf->getProxyHost());
    ledtProxyUsuario->setText(conf->getProxyUsuario());
    ledtProxySenha->setText(conf->getProxySenha());
    spnbProxyPorta->setValue(conf->getProxyPorta() == 0 ? PORTA_PROXY_PADRAO : conf->getProxyPorta());
    on_chkUsarProxy_toggled(chkUsarProxy->isChecked());

    for (QCheckBox* c : {chkAnalisarAlertaItemCondicao, chkAnalisarAlertaItemAcao, chkAnalisarAcaoItemCondicao,
                         chkAnalisarAcaoItemAcao})
        c->setChecked(false);

    mostrarOrdem();
    tbwConfiguracao->setTabEnabled(tbwConfiguracao->indexOf(tabRestringirIP), false);

    carregarRegiaoIdioma();
    ocultarTimezone();

    // What Cancel gives back: these take effect at OK only.
    abertura = {corOcorrencia, corSemSinal, conf->getOrdemFiltro(), conf->getNumOcorrencias(),
                conf->getHorasOcorrencias(), conf->getLookAndFeel()};
    aberto = true;

    if (!logado)
        return QDialog::exec();

    carregarPermissaoEspecial();
    tbwConfiguracao->setTabEnabled(tbwConfiguracao->indexOf(tabRestringirIP), isAdministradorIp());
    emit getPerfilRestricao(this);
    setModoPerfil(0);
    emit getConfTempoExp(this);
    return 0;
}

void frmConfig::logoff()
{
    SDEBUG(1, " %s\n", " > logoff()");
    logado = false;
    rbtnMapaQandu->setChecked(true);
    fonteMapaMostrada = rbtnMapaQandu;
    ledtMapaMapServerEnd->setEnabled(false);
    ledtMapaGeoportalEnd->setEnabled(false);
    for (QWidget* aba : {tabMapas, tabComandos, tabGoogle, tabRestringirIP}) {
        const int i = tbwConfiguracao->indexOf(aba);
        if (i >= 0)
            tbwConfiguracao->setTabEnabled(i, false);
    }
    grbAnalisarAlerta->setEnabled(false);
    grbAnalisarAcao->setEnabled(false);
}

void frmConfig::logon()
{
    SDEBUG(1, " %s\n", " > logon()");
    logado = true;
    const QList<QWidget*> grupos{grbConfiguracaoGrid, grbConfiguracaoSom, grbAnalisarAlerta, grbAnalisarAcao};
    if (conf->isLoginAdministrador()) {
        if (!abasRetiradas) {
            for (QWidget* g : grupos)
                g->hide();
            tbwConfiguracao->removeTab(tbwConfiguracao->indexOf(tabComandos));
            tbwConfiguracao->removeTab(tbwConfiguracao->indexOf(tabGoogle));
            abasRetiradas = true;
        }
    } else if (abasRetiradas) {
        for (QWidget* g : grupos)
            g->show();
        const int mapas = tbwConfiguracao->indexOf(tabMapas);
        tbwConfiguracao->insertTab(mapas + 1, tabComandos, tr("Comandos"));
        tbwConfiguracao->insertTab(mapas + 2, tabGoogle, tr("Google Earth"));
        abasRetiradas = false;
    }
    for (QWidget* aba : {tabOcorrencia, tabMapas, tabComandos, tabGoogle, tabRegiaoIdioma}) {
        const int i = tbwConfiguracao->indexOf(aba);
        if (i >= 0)
            tbwConfiguracao->setTabEnabled(i, true);
    }
    grbTempoExp->show();
    if (isAdministrador()) {
        grbAnalisarAlerta->setEnabled(true);
        grbAnalisarAcao->setEnabled(true);
    }
}

void frmConfig::setEstilo(const QString& posEstilo)
{
    const int i = cmbEstilo->findText(posEstilo, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) {
        cmbEstilo->setCurrentIndex(i);
        return;
    }
    // A style this platform does not have (the Windows ones) falls back to Fusion.
    const int fusion = cmbEstilo->findText(QStringLiteral("Fusion"), Qt::MatchFixedString);
    cmbEstilo->setCurrentIndex(fusion >= 0 ? fusion : 0);
    conf->setEstiloString(cmbEstilo->currentText());
}

void frmConfig::on_cmbEstilo_currentIndexChanged(int)
{
    const QString nome = cmbEstilo->currentText();
    if (nome.isEmpty())
        return;
    // The style in use stays: a new instance would polish every widget of the program again.
    const QStyle* atual = QApplication::style();
    if (atual && atual->objectName().compare(nome, Qt::CaseInsensitive) == 0)
        return;
    if (QStyle* estilo = QStyleFactory::create(nome))
        QApplication::setStyle(estilo);
}

void frmConfig::setRadioCrescenteChanged(bool)
{
    conf->setOrdemFiltro(1);
}

void frmConfig::setRadioDecrescenteChanged(bool)
{
    conf->setOrdemFiltro(0);
}

void frmConfig::setTextChanged(const QString& texto)
{
    int valor = 0;
    bool corrigir = false;
    const bool guardar = lerLimite(texto, 30, 10, &valor, &corrigir);
    if (corrigir)
        textMaxNumOcorrencias->setValue(valor);
    if (guardar)
        conf->setNumOcorrencias(valor);
}

void frmConfig::setHorasChanged(const QString& texto)
{
    int valor = 0;
    bool corrigir = false;
    const bool guardar = lerLimite(texto, 48, 6, &valor, &corrigir);
    if (corrigir)
        textMaxHorasOcorrencias->setValue(valor);
    if (guardar)
        conf->setHorasOcorrencias(valor);
}

void frmConfig::on_chkAjusteColunas_clicked(bool checked)
{
    emit ajustarTamColunas(checked);
}

void frmConfig::on_chkAjusteLinhas_clicked(bool checked)
{
    emit ajustarTamLinhas(checked);
}

void frmConfig::on_chkKeepAlive_clicked(bool checked)
{
    conf->setKeepAlive(checked);
    emit keepCLicked(checked);
}

void frmConfig::on_chkEnviarLogConexao_clicked(bool checked)
{
    conf->setEnviarLogConexao(checked);
}

void frmConfig::on_rbtnPortaPadrao_toggled(bool checked)
{
    spnbPortaPadrao->setEnabled(checked);
}

void frmConfig::on_tmedtTempoUpdateGoogle_timeChanged(const QTime& time)
{
    if (segundos(time) < 60)
        QMessageBox::critical(this, tr("Erro"), tr("Tempo de atualização do Google Earth deve ser no mínimo 1 min"),
                              QMessageBox::Ok);
}

void frmConfig::escolherCor(uint32_t& cor, QLabel* amostra)
{
    const QColor inicial{QRgb(cor)};
    const QColor escolhida = QColorDialog::getColor(inicial, nullptr, QString(), QColorDialog::ShowAlphaChannel);
    cor = (escolhida.isValid() ? escolhida : inicial).rgb() & 0xFFFFFFu;
    mostrarCor(amostra, cor, 24);
}

void frmConfig::on_tbtnCorOcorrencia_clicked()
{
    escolherCor(corOcorrencia, lblCorOcorrencia);
}

void frmConfig::on_tbtCorSemSinal_clicked()
{
    escolherCor(corSemSinal, lblCorSemSinal);
}

void frmConfig::escolherArquivoSom(QLineEdit* campo)
{
    const QString pasta = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QStringLiteral("som");
    const QString arquivo =
        QFileDialog::getOpenFileName(this, tr("Escolha o arquivo"), pasta, tr("Wav (*.wav)"));
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo))
        return;
    campo->clear();
    campo->setText(arquivo);
}

void frmConfig::on_tbtnAlertaSom_clicked()
{
    escolherArquivoSom(ledtAlertaSom);
}

void frmConfig::on_tbtnPanicoSom_clicked()
{
    escolherArquivoSom(ledtPanicoSom);
}

void frmConfig::on_tbtnTextoLivreSom_clicked()
{
    escolherArquivoSom(ledtTextoLivreSom);
}

void frmConfig::on_tbtnMacroSom_clicked()
{
    escolherArquivoSom(ledtMacroSom);
}

void frmConfig::on_chkAlertaSom_toggled(bool checked)
{
    ledtAlertaSom->setEnabled(checked);
    tbtnAlertaSom->setEnabled(checked);
}

void frmConfig::on_chkPanicoSom_toggled(bool checked)
{
    ledtPanicoSom->setEnabled(checked);
    tbtnPanicoSom->setEnabled(checked);
}

void frmConfig::on_chkTextoLivreSom_toggled(bool checked)
{
    ledtTextoLivreSom->setEnabled(checked);
    tbtnTextoLivreSom->setEnabled(checked);
}

void frmConfig::on_chkMacroSom_toggled(bool checked)
{
    ledtMacroSom->setEnabled(checked);
    tbtnMacroSom->setEnabled(checked);
}

void frmConfig::on_chkUsarProxy_toggled(bool checked)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ledtProxyHost, spnbProxyPorta, ledtProxyUsuario, ledtProxySenha})
        w->setEnabled(checked);
}

void frmConfig::setTempoUpdateGoogle(const QTime& tempo)
{
    if (tempo.isValid())
        tmedtTempoUpdateGoogle->setTime(tempo);
    tempoUpdateGoogle = tmedtTempoUpdateGoogle->time();
}

void frmConfig::setKeepAlive(bool ligado)
{
    keepAlive = ligado;
    chkKeepAlive->setChecked(ligado);
}

void frmConfig::setEnviarLogConexao(bool enviar)
{
    enviarLogConexao = enviar;
    chkEnviarLogConexao->setChecked(enviar);
}

void frmConfig::setAjustarColunas(bool ajustar)
{
    ajustarColunas = ajustar;
    chkAjusteColunas->setChecked(ajustar);
}

void frmConfig::setAjustarLinhas(bool ajustar)
{
    ajustarLinhas = ajustar;
    chkAjusteLinhas->setChecked(ajustar);
}

bool frmConfig::getResetar() const
{
    return chkResetarConfiguracoes->isChecked();
}

QString frmConfig::validar() const
{
    QString erro;
    static const QRegularExpression porta(QStringLiteral("^[0-9]{1,5}$"));
    if (spnbPorta->value() > 65535 || !porta.match(QString::number(spnbPorta->value())).hasMatch())
        erro += tr("Porta inválida!") + QLatin1Char('\n');
    if (rbtnPortaPadrao->isChecked() && spnbPortaPadrao->value() <= 0)
        erro += tr("Número da porta padrão para Google Earth deve ser informada!") + QLatin1Char('\n');
    if (spnbPortaPadrao->value() == spnbPorta->value())
        erro += tr("Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!")
                + QLatin1Char('\n');
    if (segundos(tmedtTempoUpdateGoogle->time()) < 60)
        erro += tr("Tempo de atualização do Google Earth deve ser no mínimo 1 min") + QLatin1Char('\n');
    if (chkUsarProxy->isChecked() && ledtProxyHost->text().trimmed().isEmpty())
        erro += tr("Host do proxy é obrigatório!") + QLatin1Char('\n');
    if (chkUsarProxy->isChecked() && (spnbProxyPorta->value() < 1 || spnbProxyPorta->value() > 65535))
        erro += tr("Porta do proxy inválida!") + QLatin1Char('\n');
    // A cleared address is refused only while the map server is the chosen source.
    const QString mapServer = ledtMapaMapServerEnd->text().trimmed();
    if (mapaMapServerEndAlterado() && (!mapServer.isEmpty() || rbtnMapaMapServer->isChecked())
        && !enderecoMapaValido(mapServer))
        erro += tr("Endereço do MapServer inválido! Informe um endereço IPv4 ou um nome de host, com a porta "
                   "opcional (exemplo: 10.1.2.3:8080).")
                + QLatin1Char('\n');
    return erro;
}

void frmConfig::on_btnOk_clicked()
{
    SDEBUG(1, " %s\n", " > on_btnOk_clicked()");
    const QString erro = validar();
    if (!erro.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), erro, QMessageBox::Ok);
        return;
    }

    // The usage record goes out only on a live session.
    if (logado)
        emit enviarRastreabilidade(this, 101, QStringLiteral("CONFIGURAR"));

    conf->setServidor(ledtServidor->text());
    conf->setPorta(static_cast<uint16_t>(spnbPorta->value()));
    conf->setVlrPortaPadraoGoogle(static_cast<uint32_t>(spnbPortaPadrao->value()));
    conf->setEstiloString(cmbEstilo->currentText());
    if (mapaMapServerEndAlterado())
        conf->setMapaMapServerEnd(ledtMapaMapServerEnd->text().trimmed());
    mostrarMapaMapServerEnd();
    conf->setMapaWebEnd(ledtMapaGeoportalEnd->text());
    conf->setCorOcorrencia(corOcorrencia);
    conf->setCorSemSinal(corSemSinal);
    conf->setTempoAnaliseSemSinal(spbTempoAnaliseSemSinal->value());
    conf->setSomAlerta(ledtAlertaSom->text());
    conf->setSomAlertaHabilitado(chkAlertaSom->isChecked());
    conf->setSomPanico(ledtPanicoSom->text());
    conf->setSomPanicoHabilitado(chkPanicoSom->isChecked());
    conf->setSomTextoLivre(ledtTextoLivreSom->text());
    conf->setSomTextoLivreHabilitado(chkTextoLivreSom->isChecked());
    conf->setSomMacro(ledtMacroSom->text());
    conf->setSomMacroHabilitado(chkMacroSom->isChecked());

    QAbstractButton* fonte = fonteMapaMarcada();
    if (fonte != fonteMapaMostrada) {
        if (fonte == rbtnMapaQandu)
            conf->setTipoServidorMapa(0);
        else if (fonte == rbtnMapaMapServer)
            conf->setTipoServidorMapa(1);
        else if (fonte == rbtnMapaGeoportal)
            conf->setTipoServidorMapa(2);
        fonteMapaMostrada = fonte;
    }
    if (rbtnPortaAutomatica->isChecked())
        conf->setTipoPortaGoogle(0);
    else if (rbtnPortaPadrao->isChecked())
        conf->setTipoPortaGoogle(1);

    // A port never stored is shown, and so compared, as 8080.
    const int portaProxy = conf->getProxyPorta() == 0 ? PORTA_PROXY_PADRAO : conf->getProxyPorta();
    const bool proxyAlterado = conf->getProxyHabilitado() != chkUsarProxy->isChecked()
                               || conf->getProxyHost() != ledtProxyHost->text()
                               || portaProxy != spnbProxyPorta->value()
                               || conf->getProxyUsuario() != ledtProxyUsuario->text()
                               || conf->getProxySenha() != ledtProxySenha->text();
    conf->setProxyHabilitado(chkUsarProxy->isChecked());
    conf->setProxyHost(ledtProxyHost->text());
    conf->setProxyPorta(static_cast<uint16_t>(spnbProxyPorta->value()));
    conf->setProxyUsuario(ledtProxyUsuario->text());
    conf->setProxySenha(ledtProxySenha->text());

    setAjustarColunas(chkAjusteColunas->isChecked());
    setAjustarLinhas(chkAjusteLinhas->isChecked());
    setKeepAlive(chkKeepAlive->isChecked());
    setEnviarLogConexao(chkEnviarLogConexao->isChecked());
    tempoUpdateGoogle = tmedtTempoUpdateGoogle->time();

    configurarLookAndFeel(conf->getLookAndFeel());

    conf->setNumOcorrencias(textMaxNumOcorrencias->value());
    conf->setHorasOcorrencias(textMaxHorasOcorrencias->value());
    if (radioBtCrescente->isChecked())
        conf->setOrdemFiltro(1);
    else if (radioBtDecrescente->isChecked())
        conf->setOrdemFiltro(0);

    confTempoExp();
    gravarPermissaoEspecial();
    gravarRegiaoIdioma();

    if (logado && proxyAlterado)
        emit signalProxyAlterado();

    emit repintarTabela();
    abertura = {corOcorrencia, corSemSinal, conf->getOrdemFiltro(), conf->getNumOcorrencias(),
                conf->getHorasOcorrencias(), conf->getLookAndFeel()};
    accept();
}

void frmConfig::on_btnCancelar_clicked()
{
    SDEBUG(1, " %s\n", " > on_btnCancelar_clicked()");
    ledtServidor->clear();
    spnbPorta->setValue(0);
    cmbEstilo->setCurrentIndex(indiceEstilo);
    for (QCheckBox* c : {chkAjusteColunas, chkAjusteLinhas, chkResetarConfiguracoes, chkKeepAlive, chkEnviarLogConexao})
        c->setChecked(false);
    {
        const QSignalBlocker bloqueio(tmedtTempoUpdateGoogle);
        tmedtTempoUpdateGoogle->clear();
    }
    for (QCheckBox* c : {chkAnalisarAlertaItemCondicao, chkAnalisarAlertaItemAcao, chkAnalisarAcaoItemCondicao,
                         chkAnalisarAcaoItemAcao})
        c->setChecked(true);
    reject();
}

void frmConfig::reject()
{
    // Colours, occurrence order, limit, hours and the look count only once confirmed.
    if (!aberto) {
        QDialog::reject();
        return;
    }
    corOcorrencia = abertura.corOcorrencia;
    corSemSinal = abertura.corSemSinal;
    conf->setOrdemFiltro(abertura.ordem);
    conf->setNumOcorrencias(abertura.numOcorrencias);
    conf->setHorasOcorrencias(abertura.horasOcorrencias);
    conf->setLookAndFeel(abertura.lookAndFeel);
    QDialog::reject();
}
