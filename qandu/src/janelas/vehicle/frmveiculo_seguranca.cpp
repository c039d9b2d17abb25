// Security screen of the keypad and onboard-computer terminals: offline keypads, Qb900 and
// Wrp8 passwords, the Qb900 counter-password and the default driver's passwords.
#include "vehicle/frmveiculo.h"

#include <QMessageBox>
#include <QTextEdit>

#include "state/cliconf.h"
#include "core/sdebug.h"

bool frmVeiculo::respostaDestaJanela(uint16_t nrTicket, bool doVeiculoMostrado)
{
    const stComando c = conf->getComando(nrTicket);
    if (c.solicitante != this)
        return false;
    if (doVeiculoMostrado && c.dados.toUInt() != veioid) {
        // Asked for another vehicle: its values must not go out under the one shown.
        SDEBUG(1, " resposta do ticket %u para o veiculo %u descartada (mostrado %u)\n", unsigned(nrTicket),
               c.dados.toUInt(), unsigned(veioid));
        return false;
    }
    return true;
}

void frmVeiculo::informar(const QString& texto)
{
    QMessageBox::information(this, windowTitle(), texto, QMessageBox::Ok);
}

void frmVeiculo::limparTelaSeguranca()
{
    SDEBUG(1, " %s\n", "limparTelaSeguranca()");
    for (QLineEdit* edit : {ledtSenha, ledtContraSenha, ledtSenha900, edtDataPosicao, edtMunicipioPosicao, edtUfPosicao,
                            edtPtoRefPosicao, edtLatitudePosicao, edtLongitudePosicao})
        edit->clear();
    // A map still on its way belongs to the screens cleared here.
    veioidSenha = 0;
    ticketMapa = -1;
    veioidMapa = 0;
    for (QLabel* rotulo : {lblTextOp01, lblPixOp01, lblImagemMapa, lblVeiculoMapa})
        rotulo->clear();
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(chkSegEntrada), static_cast<QAbstractButton*>(chkSegSaida),
                               static_cast<QAbstractButton*>(chkSegAcao)})
        b->setChecked(false);
    ledtContraSenha900->clear();
    // Radio buttons of one group: unchecking one at a time needs exclusivity off.
    for (QRadioButton* r : {rbtnResetAlarme, rbtnUndoAlarme}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    // The last Wrp8 answer and the default driver's passwords belong to the vehicle they came for.
    ContraSenhaQ7P->clear();
    lblImagemSaida->clear();
    lbNomeSaida->clear();
    edtLoginMotoristaPadrao->clear();
    edtSenhaMotoristaPadrao->clear();

    lblVeiculoMapaVormdt->clear();
    gbContraSenhaVormdt->hide();
    for (QLineEdit* edit : {ledtSenhaVormdt, ledtDataVORMDT, ledtMunicipioVORMDT, ledtUFVORMDT, ledtLatitudeVORMDT,
                            ledtLongitudeVORMDT})
        edit->setText(QString());
    lblMapaVormdt->clear();
}

void frmVeiculo::on_btnGerarSenha_clicked()
{
    SDEBUG(1, " %s\n", "on_btnGerarSenha_clicked()");
    ledtContraSenha->clear();
    if (!conf->temAcessorioSerial(veioid, 235) && !conf->temAcessorioSerial(veioid, 238)) {
        informar(tr("Não é possí\u00advel calcular contra-senha para este teclado!"));
        return;
    }
    bool ok = false;
    int valor = ledtSenha->text().trimmed().toInt(&ok, 10);
    if (!ok)
        valor = 0;
    if (valor < 1 || valor > 255) {
        informar(tr("A senha para este teclado deve ser maior que 0 e menor que 256!"));
        return;
    }
    emit senhaOffline(this, veioid, ledtSenha->text().simplified());
}

void frmVeiculo::senhaOfflineOk(uint16_t nrTicket, QString contrasenha)
{
    SDEBUG(1, " %s\n", "senhaOfflineOk()");
    if (!respostaDestaJanela(nrTicket, true))
        return;
    SDEBUG(1, " %s\n", "continuando");
    ledtContraSenha->setText(contrasenha);
    ledtContraSenha->setCursorPosition(0);
}

void frmVeiculo::on_ledtSenha900_textChanged(QString text)
{
    SDEBUG(1, " %s\n", "on_ledtSenha900_textChanged()");
    QString novo = text.toUpper();
    if (novo.size() == 5 || novo.size() == 11)
        novo += QLatin1Char('-');
    if (novo != text)
        ledtSenha900->setText(novo);
}

void frmVeiculo::on_btnValidarSenha900_clicked()
{
    SDEBUG(1, " %s\n", "on_btnValidarSenha900_clicked()");
    const QString senha = ledtSenha900->text();
    limparTelaSeguranca();
    ledtSenha900->setText(senha);
    if (!ledtSenha900->hasAcceptableInput()) {
        informar(tr("A senha para este teclado deve ser inserida no seguinte formato \"AAAAA-AAAAA-AAAAA\""));
        return;
    }
    if (conf->getVeiculo(veioid).getEquipModelo() == 10)
        emit decodificaSenhaWrp8(this, veioid, ledtSenha900->text());
    else
        emit decodificaSenha(this, veioid, ledtSenha900->text());
}

QString frmVeiculo::textoDataSenha(cliConf* conf, uint8_t dia, const QString& hora, const QDateTime& agora)
{
    // A day the month lacks cannot be placed: the terminal's values as they came.
    const QString semConversao = tr("Dia: %1, Hora: %2").arg(dia).arg(hora);
    const QDateTime paredeUtc = conf->converterLocalUtc(agora);
    if (!paredeUtc.isValid())
        return semConversao;
    const QDateTime agoraUtc(paredeUtc.date(), paredeUtc.time(), Qt::UTC);
    QTime horario = QTime::fromString(hora, QStringLiteral("hh:mm"));
    if (!horario.isValid())
        horario = QTime(0, 0);
    QDate data(agoraUtc.date().year(), agoraUtc.date().month(), dia);
    if (!data.isValid())
        return semConversao;
    QDateTime momento(data, horario, Qt::UTC);
    if (agoraUtc.secsTo(momento) >= 3600) {
        const QDate anterior = QDate(data.year(), data.month(), 1).addMonths(-1);
        data = QDate(anterior.year(), anterior.month(), dia);
        if (!data.isValid())
            return semConversao;
        momento = QDateTime(data, horario, Qt::UTC);
    }
    const QDateTime local = conf->converterUtcLocal(momento);
    if (!local.isValid())
        return semConversao;
    return tr("Dia: ") + QString::number(local.date().day()) + tr(", Hora: ")
           + local.toString(QStringLiteral("hh:mm")) + QStringLiteral(" (") + conf->getOffsetTimezoneData(momento)
           + QLatin1Char(')');
}

void frmVeiculo::mostrarPosicaoSenha(double latitude, double longitude)
{
    escreverCampo(edtLatitudePosicao, QString::number(latitude, 'f', 2));
    latitudeSenha = latitude;
    escreverCampo(edtLongitudePosicao, QString::number(longitude, 'f', 2));
    longitudeSenha = longitude;
    veioidSenha = veioid;
}

void frmVeiculo::decodificaSenhaOk(uint16_t nrTicket, double latitude, double longitude, uint8_t dia, QString hora,
                                   uint8_t entradaSaidaTipo, uint8_t entradaSaida, uint8_t seqMacro)
{
    SDEBUG(1, " %s\n", "decodificaSenhaOk()");
    if (!respostaDestaJanela(nrTicket, true))
        return;
    const bool radios = seqMacro == 1;
    rbtnUndoAlarme->setVisible(radios);
    rbtnResetAlarme->setVisible(radios);
    chkSegEntrada->setVisible(!radios);
    chkSegSaida->setVisible(!radios);
    chkSegAcao->setVisible(!radios);
    grpGeraContraSenhaQb900->show();

    mostrarPosicaoSenha(latitude, longitude);
    escreverCampo(edtDataPosicao, textoDataSenha(conf, dia, hora, conf->getDataHoraAtual()));

    if (entradaSaidaTipo == 'E' || entradaSaidaTipo == 'S') {
        const QString descricao = conf->getAtuador(entradaSaida).getAtudescricao();
        if (!descricao.trimmed().isEmpty()) {
            lblPixOp01->setPixmap(QPixmap(QStringLiteral(":/main/imagens/%1.png").arg(entradaSaida)));
            lblPixOp01->show();
            lblTextOp01->setText(descricao);
            lblTextOp01->show();
        }
    }
    emit report(this);
}

void frmVeiculo::decodificaSenhaWrp8Ok(uint32_t nrTicket, QString contraSenha, uint32_t dia, QString hora,
                                       double latitude, double longitude, uint32_t saida)
{
    SDEBUG(1, " %s\n", "decodificaSenhaWrp8Ok()");
    if (!respostaDestaJanela(static_cast<uint16_t>(nrTicket & 0xFFFF), true))
        return;
    rbtnUndoAlarme->hide();
    rbtnResetAlarme->hide();
    chkSegEntrada->show();
    chkSegSaida->show();
    chkSegAcao->show();
    grpGeraContraSenhaQb900->hide();
    grpMotoristaPadrao->hide();

    mostrarPosicaoSenha(latitude, longitude);
    escreverCampo(edtDataPosicao, tr("Dia: ") + QString::number(dia) + tr(", Hora: ") + hora);
    escreverCampo(ContraSenhaQ7P, contraSenha);

    uint16_t codigo = 0;
    if (saida == 0) {
        codigo = 234;
    } else if (saida <= 7) {
        const dadosVeiculo v = conf->getVeiculo(veioid);
        const uint8_t portas[] = {v.getVeiatuador2(), v.getVeiatuador3(), v.getVeiatuador4(), v.getVeiatuador5(),
                                  v.getVeiatuador6(), v.getVeiatuador7(), v.getVeiatuador8()};
        codigo = portas[saida - 1];
    }
    const QString nome = codigo != 0 ? conf->getAtuador(codigo).getAtudescricao() : QString();
    if (!nome.trimmed().isEmpty()) {
        lblImagemSaida->setPixmap(QPixmap(QStringLiteral(":/main/imagens/%1.png").arg(codigo)));
        lblImagemSaida->show();
    } else {
        lblImagemSaida->hide();
    }
    lbNomeSaida->setText(nome);
    lbNomeSaida->show();
    emit report(this);
}

void frmVeiculo::on_btnGerarSenha900_clicked()
{
    SDEBUG(1, " %s\n", "on_btnGerarSenha900_clicked()");
    const QString senha = ledtSenha900->text();
    // Visibility inside the tab, whether or not the window is on screen.
    auto visivel = [this](QWidget* w) { return w->isVisibleTo(tabSegurancaAtuacao); };
    if (visivel(chkSegEntrada) && !visivel(rbtnUndoAlarme)) {
        emit getContraSenhaQb900(this, veioid, chkSegEntrada->isChecked() ? 1 : 0, chkSegSaida->isChecked() ? 1 : 0,
                                 chkSegAcao->isChecked() ? 1 : 0, senha);
    } else if (visivel(rbtnUndoAlarme)) {
        emit getContraSenhaQb900(this, veioid, rbtnUndoAlarme->isChecked() ? 1 : 0,
                                 rbtnResetAlarme->isChecked() ? 1 : 0, 0, senha);
    }
}

void frmVeiculo::contraSenhaOk(uint16_t nrTicket, QString contraSenha)
{
    SDEBUG(1, " %s\n", "contraSenhaOk()");
    if (!respostaDestaJanela(nrTicket, true))
        return;
    escreverCampo(ledtContraSenha900, contraSenha);
    if (conf->temAcessorioSerial(veioid, 224)) {
        grpMotoristaPadrao->show();
        edtLoginMotoristaPadrao->clear();
        edtSenhaMotoristaPadrao->clear();
    }
}

void frmVeiculo::on_btnMostrarSenhaMotoPadrao_clicked()
{
    SDEBUG(1, " %s\n", "on_btnMostrarSenhaMotoPadrao_clicked()");
    emit getSenhaMotoPadrao(this, veioid, 3);
}

void frmVeiculo::getSenhaMotoristaPadraoOk(uint16_t nrTicket, QList<uint32_t>& logins, QList<uint32_t>& senhas)
{
    SDEBUG(1, " %s\n", "getSenhaMotoristaPadraoOk()");
    if (!respostaDestaJanela(nrTicket, true))
        return;
    if (logins.isEmpty() || senhas.isEmpty()) {
        const QString nada = tr("não há registros");
        escreverCampo(edtLoginMotoristaPadrao, nada);
        edtSenhaMotoristaPadrao->setText(nada);
        return;
    }
    escreverCampo(edtLoginMotoristaPadrao, QString::number(logins.first()));
    QString texto = QStringLiteral("<html><b>") + QString::number(senhas.first()) + QStringLiteral("</b>");
    for (int i = 1; i < senhas.size() && i < 3; ++i)
        texto += QStringLiteral("<br>") + QString::number(senhas.at(i));
    edtSenhaMotoristaPadrao->setText(texto + QStringLiteral("</html>"));
}
