// Vehicle window: data tab, status lamps, driver name, security and occurrence tabs.
#include "vehicle/frmveiculo.h"

#include <QIcon>
#include <QLocale>
#include <QPalette>

#include "state/cliconf.h"
#include "core/funcoes.h"
#include "core/sdebug.h"

namespace {

const QString imgAtivado = QStringLiteral(":/main/imagens/ativado.png");
const QString imgDesativado = QStringLiteral(":/main/imagens/desativado.png");
const QString imgSemInformacao = QStringLiteral(":/main/imagens/0.png");
const QString semLeitura = QStringLiteral("- -");
const char* const tituloDadosVeiculo = QT_TRANSLATE_NOOP("frmVeiculo", "Dados do ve\u00ed\u00ad" "culo");

QString nomeModelo(uint8_t modelo, uint8_t classe)
{
    switch (modelo) {
    case 0: return frmVeiculo::tr("Carga");
    case 1:
    case 8:
    case 13:
        switch (classe) {
        case 107: return frmVeiculo::tr("MELQURDA LIGHT");
        case 108: return frmVeiculo::tr("MELQURDA LIGHT SAT");
        case 116: return frmVeiculo::tr("VORLAK CAMINHONEIRO");
        case 117: return frmVeiculo::tr("VORLAK CAMINHONEIRO VENDAS");
        default: return frmVeiculo::tr("YMR");
        }
    case 2: return frmVeiculo::tr("V8821");
    case 3: return frmVeiculo::tr("DLV");
    case 4: return frmVeiculo::tr("Tolv-260");
    case 5: return frmVeiculo::tr("Tolv-210");
    case 6: return frmVeiculo::tr("DLV ZEV");
    case 9: return frmVeiculo::tr("Tolv 250");
    case 10: return frmVeiculo::tr("Q7P");
    case 11: return frmVeiculo::tr("Tolv 250A");
    case 12: return frmVeiculo::tr("DLV Ostrel");
    case 14: return frmVeiculo::tr("Fenn300");
    case 15:
    case 18: return frmVeiculo::tr("VorMDT");
    case 16: return frmVeiculo::tr("Tolv-210N");
    case 17: return frmVeiculo::tr("Jr 610");
    case 20: return frmVeiculo::tr("Nwe4190");
    case 22: return frmVeiculo::tr("Hy730");
    case 24: return frmVeiculo::tr("Hy430");
    default: return QString();
    }
}

QString textoOuVazio(const QString& texto, const QString& sufixo = QString())
{
    return texto.trimmed().isEmpty() ? QString() : texto + sufixo;
}

QString temperaturaDigital(double valor)
{
    if (valor == -125.0)
        return QStringLiteral("N/A");
    if (valor < -40.0 || valor > 200.0)
        return QStringLiteral("ERROR");
    return QString::number(valor, 'f', 2);
}

QString umidadeDigital(double valor)
{
    if (valor == -125.0)
        return QStringLiteral("N/A");
    if (valor <= 0.0 || valor > 100.0)
        return QStringLiteral("ERROR");
    return QString::number(valor, 'f', 1);
}

} // namespace

void frmVeiculo::escreverCampo(QLineEdit* edit, const QString& texto)
{
    edit->setText(texto);
    edit->setCursorPosition(0);
}

void frmVeiculo::carregarDados(const dadosVeiculo& veiculo)
{
    limparDados();
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veiculo.veioid);
    const dadosCliente cliente = conf->getCliente(veiculo.veiclioid);

    escreverCampo(ledtPlaca, veiculo.veiplaca);
    escreverCampo(ledtCor, veiculo.veicor);
    escreverCampo(ledtModelo, veiculo.veimodelo_marca);

    equipModelo = veiculo.veiEquipModelo;
    QString modelo = nomeModelo(veiculo.veiEquipModelo, veiculo.veiEquipClasse);
    if (veiculo.veiEquipClasse == 106 || veiculo.veiEquipClasse == 162)
        modelo = tr("CARRETA");
    escreverCampo(ledtEqModelo, modelo);
    escreverCampo(ledtCliente, cliente.clinome);

    QLineEdit* const digitais[] = {ledtTd1Valor, ledtTd2Valor, ledtTd3Valor, ledtUm1Valor, ledtUm2Valor, ledtUm3Valor};
    // A vehicle without a cached position shows the readings of a record of zeros.
    if (posicao.veipsatelite == 2) {
        for (QLineEdit* e : {ledtVelocidade, ledtHodometro, ledtRpm, ledtBateria, ledtHorimetro, ledtAd1Valor,
                             ledtAd2Valor, ledtAd3Valor})
            escreverCampo(e, semLeitura);
        // A reduced message carries no digital readings either.
        for (QLineEdit* e : digitais)
            escreverCampo(e, semLeitura);
    } else {
        const QLocale c = QLocale::c();
        escreverCampo(ledtVelocidade, c.toString(posicao.veipvelocidade) + QStringLiteral(" km/h"));
        escreverCampo(ledtHodometro, textoOuVazio(posicao.veiphodometro, QStringLiteral(" km")));
        escreverCampo(ledtRpm, posicao.veiprpm);
        // No reading at all shows the dashes, as the monitor does.
        if (posicao.veipBateria2 == QLatin1String("n/d"))
            ledtBateria->clear();
        else if (posicao.veipBateria2.trimmed().isEmpty())
            escreverCampo(ledtBateria, semLeitura);
        else
            escreverCampo(ledtBateria, posicao.veipBateria2 + QStringLiteral(" V"));
        escreverCampo(ledtHorimetro, QStringLiteral("%1 h %2 m")
                                         .arg(posicao.veiphorimetro / 60u)
                                         .arg(posicao.veiphorimetro % 60u));
        escreverCampo(ledtAd1Valor, textoOuVazio(posicao.veiptemperatura1));
        escreverCampo(ledtAd2Valor, textoOuVazio(posicao.veiptemperatura2));
        escreverCampo(ledtAd3Valor, textoOuVazio(posicao.veiptemperatura3));
        const double temperaturas[] = {posicao.tempDig1, posicao.tempDig2, posicao.tempDig3};
        const double umidades[] = {posicao.umidDig1, posicao.umidDig2, posicao.umidDig3};
        for (int i = 0; i < 3; ++i) {
            escreverCampo(digitais[i], temperaturaDigital(temperaturas[i]));
            escreverCampo(digitais[i + 3], umidadeDigital(umidades[i]));
        }
    }

    const QString motorista = motoristaLogin != 0 ? buscarNomeMotorista(motoristaLogin, veioid) : QString();
    if (!motorista.isEmpty())
        ledtMotorista->setText(motorista);
    else
        escreverCampo(ledtMotorista, tr("Não logado"));

    const QString formato = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    escreverCampo(ledtData, conf->converterHorarioServidorLocal(posicao.veipdata, formato));
    escreverCampo(ledtLatitude, latitudeGMS(posicao.veiplatitude));
    escreverCampo(ledtLongitude, longitudeGMS(posicao.veiplongitude));
    escreverCampo(ledtUf, posicao.veipestado);
    escreverCampo(ledtMunicipio, posicao.veipmunicipio);
    escreverCampo(ledtRua, posicao.veiprua);
    escreverCampo(ledtReferencia, gerarPontoReferenciaProximo());
}

QString frmVeiculo::gerarPontoReferenciaProximo()
{
    QString texto;
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veioid);
    SDEBUG(1, "veioid %u\n", static_cast<unsigned>(veioid));
    const int32_t codigo = posicao.veippontoreferencia_cod;
    if (codigo != 0) {
        SDEBUG(1, "Ponto Referencia Proximo %d\n", static_cast<int>(codigo));
        const uint32_t ponto = codigo < 0 ? 0u - static_cast<uint32_t>(codigo) : static_cast<uint32_t>(codigo);
        if (conf->nomesPontosReferencia.contains(ponto))
            texto = QString::number(posicao.veippontoreferencia_dist / 1000.0, 'f', 2) + QStringLiteral(" km ")
                    + direcaoPorGraus(posicao.veippontoreferencia_graus) + tr(" de ")
                    + conf->nomesPontosReferencia.value(ponto);
    }
    return texto;
}

void frmVeiculo::carregarImagemStatus(const dadosVeiculo& veiculo)
{
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veiculo.veioid);
    for (QLabel* l : {lblPixmapIgnicao, lblPixmapBloqueio, lblPixmapGps, lblPixmapSatelite, lblPixmapOperacao,
                      lblPixmapPanico, lblPixmapPanicoTeste})
        l->setPixmap(QPixmap(imgDesativado));
    if (posicao.veipsatelite != 0)
        lblPixmapSatelite->setPixmap(QPixmap(imgAtivado));
    if (posicao.veipsatelite == 2) {
        groupBox->setStyleSheet(QStringLiteral("QGroupBox::title {color:red;}"));
        groupBox->setTitle(tr("Dados do veículo - inf. reduzida / Mensagem via Satélite"));
    } else {
        groupBox->setStyleSheet(QString());
        groupBox->setTitle(tr(tituloDadosVeiculo));
    }
    if (veiculo.veioperacao != 0)
        lblPixmapOperacao->setPixmap(QPixmap(imgAtivado));
    if (posicao.veipsatelite == 2) {
        for (QLabel* l : {lblPixmapIgnicao, lblPixmapBloqueio, lblPixmapGps, lblPixmapPanico})
            l->setPixmap(QPixmap(imgSemInformacao));
        return;
    }
    if (posicao.veipignicao != 0)
        lblPixmapIgnicao->setPixmap(QPixmap(imgAtivado));
    if (posicao.veipbloqueio != 0)
        lblPixmapBloqueio->setPixmap(QPixmap(imgAtivado));
    if (posicao.veipGps2.toInt() == 1)
        lblPixmapGps->setPixmap(QPixmap(imgAtivado));
    if (conf->emPanico(veioid))
        lblPixmapPanico->setPixmap(QPixmap(imgAtivado));
}

QString frmVeiculo::buscarNomeMotorista(uint32_t motologin, uint32_t id)
{
    const QString chave = QStringLiteral("%1_%2").arg(motologin).arg(id);
    QString nome = nomesMotoristas.value(chave);
    if (nome.isEmpty()) {
        nome = conf->getNomeMotoristaBylogin(static_cast<int>(motologin), static_cast<int>(id));
        nomesMotoristas.insert(chave, nome);
    }
    return nome;
}

void frmVeiculo::getMotoristaOk(uint16_t nrTicket, QString motonome)
{
    SDEBUG(1, " %s\n", "getMotoristaOk()");
    const stComando comando = conf->getComando(nrTicket);
    if (comando.solicitante != this)
        return;
    // The name belongs to the vehicle it was asked for.
    const uint32_t pedido = comando.dados.toUInt();
    if (pedido != veioid) {
        SDEBUG(2, " motorista do veiculo %u descartado (mostrando %u)\n", static_cast<unsigned>(pedido),
               static_cast<unsigned>(veioid));
        return;
    }
    ledtMotorista->setText(motonome);
}

void frmVeiculo::verificarTeclado(bool manterRespostas)
{
    const int atual = tabWidget->currentIndex();
    const QIcon icone(QStringLiteral(":/main/imagens/234.png"));
    const int vormdt = tabWidget->indexOf(tabSegurancaVormdt);
    if (vormdt >= 0)
        tabWidget->removeTab(vormdt);
    if (tabWidget->indexOf(tabSegurancaAtuacao) < 0)
        tabWidget->insertTab(2, tabSegurancaAtuacao, icone, tituloAbaSeguranca);

    auto tem = [this](uint16_t codigo) { return conf->temAcessorioSerial(veioid, codigo); };
    const bool hy730 = tem(224) && equipModelo == 22;
    QWidget* const grupos[] = {grpSenha, grpSenha900, frame, grpDadosPosicao, grpOpSolicitada, btnGerarSenha900,
                               grpGeraContraSenhaQb900, grpMotoristaPadrao, OperacaoSolicitadaQ7P};
    // Groups in mantidos keep their visibility.
    auto mostrar = [&grupos](const QList<QWidget*>& visiveis, const QList<QWidget*>& mantidos = {}) {
        for (QWidget* g : grupos)
            if (!mantidos.contains(g))
                g->setVisible(visiveis.contains(g));
    };
    const int seguranca = tabWidget->indexOf(tabSegurancaAtuacao);
    if (tem(235) || tem(236) || tem(238) || tem(239)) {
        tabWidget->setTabEnabled(seguranca, true);
        mostrar({grpSenha});
    } else if (tem(224) && !hy730) {
        tabWidget->setTabEnabled(seguranca, true);
        // The decode and counter-password answers open these two.
        const QList<QWidget*> respostas{grpGeraContraSenhaQb900, grpMotoristaPadrao};
        mostrar({grpSenha900, frame, grpDadosPosicao, grpOpSolicitada, btnGerarSenha900},
                manterRespostas ? respostas : QList<QWidget*>());
    } else if (tem(203)) {
        tabWidget->setTabEnabled(seguranca, true);
        mostrar({grpSenha900, frame, grpDadosPosicao, btnGerarSenha900, OperacaoSolicitadaQ7P});
    } else if (tem(202) || hy730) {
        tabWidget->removeTab(seguranca);
        tabWidget->insertTab(2, tabSegurancaVormdt, icone, tituloAbaSeguranca);
    } else {
        tabWidget->setTabEnabled(seguranca, false);
    }
    tabWidget->setCurrentIndex(atual);
}

void frmVeiculo::verificarEquipamento(uint8_t flag)
{
    tabWidget->setTabEnabled(tabWidget->indexOf(tabImagem), flag != 0);
}

void frmVeiculo::verificarClasse(const dadosVeiculo& veiculo)
{
    const uint8_t c = veiculo.veiEquipClasse;
    const uint8_t m = veiculo.veiEquipModelo;
    const bool semAbas = c == 24 || c == 103 || ((c == 41 || c == 47) && (m == 3 || m == 6 || m == 12 || m == 14))
                         || c == 34 || c == 106 || c == 162 || m == 5 || m == 16 || m == 17;
    for (QWidget* pagina : {static_cast<QWidget*>(tabSegurancaAtuacao), static_cast<QWidget*>(tabTextoLivre),
                            static_cast<QWidget*>(tabMacros)}) {
        const int i = tabWidget->indexOf(pagina);
        if (i >= 0)
            tabWidget->setTabEnabled(i, !semAbas);
    }
}

void frmVeiculo::mostrarEventos(uint32_t)
{
    const int alertas = tabWidget->indexOf(tabAlertas);
    tabWidget->setTabEnabled(alertas, true);
    if (conf->permissaoVisualizacao & 32u) {
        atualizarOcorrenciasNaoVisualizadas();
        carregarOcorrencias();
    } else {
        tabWidget->setTabEnabled(alertas, false);
        tabWidget->setCurrentIndex(0);
    }
}

void frmVeiculo::trocarCorFundoLineEdit(QWidget* edit)
{
    QPalette paleta = edit->palette();
    paleta.setColor(QPalette::Base, palette().color(QPalette::Window));
    edit->setPalette(paleta);
}

void frmVeiculo::configurarCorEdit()
{
    for (QWidget* e : {ledtPlaca, ledtCor, ledtModelo, ledtCliente, ledtVelocidade, ledtHodometro, ledtRpm,
                       ledtBateria, ledtHorimetro, ledtEqModelo, ledtMotorista, ledtAd1Valor, ledtTd1Valor,
                       ledtTd2Valor, ledtTd3Valor, ledtUm1Valor, ledtUm2Valor, ledtUm3Valor, ledtAd2Valor,
                       ledtAd3Valor, ledtCam1, ledtCam2, ledtCam3, ledtCam4, ledtData, ledtLatitude, ledtLongitude,
                       ledtUf, ledtMunicipio, ledtRua, ledtReferencia, ledtContraSenha, ledtContraSenha900,
                       edtDataPosicao, edtMunicipioPosicao, edtUfPosicao, edtPtoRefPosicao, edtLatitudePosicao,
                       edtLongitudePosicao})
        trocarCorFundoLineEdit(e);
}
