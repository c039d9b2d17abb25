// Security screen of the data terminals: decoded inputs, outputs and alarm, and the
// counter-password built from the operator's choices.
#include "vehicle/frmveiculo.h"

#include <QCheckBox>
#include <QFile>
#include <QIcon>
#include <QRegularExpression>

#include "state/cliconf.h"

namespace {

const int ENTRADAS = 8;
const int SAIDAS = 5;

int32_t elemento(const QVector<int32_t>& v, int i)
{
    return i < v.size() ? v.at(i) : 0;
}

uint16_t idDispositivo(int32_t valor)
{
    return static_cast<uint16_t>(valor < 0 ? -static_cast<int64_t>(valor) : valor);
}

} // namespace

QList<QCheckBox*> frmVeiculo::caixasLiberarEntrada() const
{
    return {chkLiberarEntrada01, chkLiberarEntrada02, chkLiberarEntrada03, chkLiberarEntrada04,
            chkLiberarEntrada05, chkLiberarEntrada06, chkLiberarEntrada07, chkLiberarEntrada08};
}

QList<QCheckBox*> frmVeiculo::caixasAlarmeEntrada() const
{
    return {chkAlarmeEntrada01, chkAlarmeEntrada02, chkAlarmeEntrada03, chkAlarmeEntrada04,
            chkAlarmeEntrada05, chkAlarmeEntrada06, chkAlarmeEntrada07, chkAlarmeEntrada08};
}

QList<QCheckBox*> frmVeiculo::caixasLiberarSaida() const
{
    return {chkLiberarSaida01, chkLiberarSaida02, chkLiberarSaida03, chkLiberarSaida04, chkLiberarSaida05};
}

void frmVeiculo::mostrarDispositivoSenha(QCheckBox* caixa, int32_t valor)
{
    caixa->setChecked(valor > 0);
    caixa->setVisible(valor != 0);
    if (valor == 0)
        return;
    const uint16_t id = idDispositivo(valor);
    caixa->setText(conf->getAtuador(id).getAtudescricao());
    const QString imagem = QStringLiteral(":/main/imagens/%1.png").arg(id);
    caixa->setIcon(QFile::exists(imagem) ? QIcon(imagem) : QIcon());
}

void frmVeiculo::on_btnValidarSenhaVormdt_clicked()
{
    const QString senha = ledtSenhaVormdt->text();
    ledtContraSenhaVORMDT->clear();
    static const QRegularExpression formato(QStringLiteral(
        "\\A(?:([A-Z]|[a-z]|[0-9]){5}-([A-Z]|[a-z]|[0-9]){5}-([A-Z]|[a-z]|[0-9]){5})\\z"));
    if (!formato.match(senha).hasMatch()) {
        informar(tr("A senha para este teclado deve ser inserida no seguinte formato \"AAAAA-AAAAA-AAAAA\""));
        return;
    }
    if (equipModelo == 22)
        emit decodificaSenhaHy730(this, veioid, senha);
    else
        emit decodificaSenhaVORMDT(this, veioid, senha);
}

void frmVeiculo::decodificaSenhaVORMDTOk(uint16_t nrTicket, uint8_t dia, QString hora, double latitude,
                                         double longitude, QVector<int32_t> entradas, QVector<int32_t> saida,
                                         uint8_t alarme)
{
    decodificaSenhaOkShared(nrTicket, dia, hora, latitude, longitude, entradas, saida, alarme);
}

void frmVeiculo::decodificaSenhaHy730Ok(uint16_t nrTicket, uint8_t dia, QString hora, double latitude,
                                        double longitude, QVector<int32_t> entrada, QVector<int32_t> saida,
                                        uint8_t alarme)
{
    decodificaSenhaOkShared(nrTicket, dia, hora, latitude, longitude, entrada, saida, alarme);
}

void frmVeiculo::decodificaSenhaOkShared(uint16_t nrTicket, uint8_t dia, QString hora, double latitude,
                                         double longitude, QVector<int32_t> entrada, QVector<int32_t> saida,
                                         uint8_t alarme)
{
    if (!respostaDestaJanela(nrTicket, true))
        return;
    escreverCampo(ledtDataVORMDT, tr("Dia: %1 Hora: %2  (hora tablet)").arg(dia).arg(hora));
    escreverCampo(ledtLatitudeVORMDT, QString::number(latitude, 'g', 6));
    escreverCampo(ledtLongitudeVORMDT, QString::number(longitude, 'g', 6));
    latitudeSenha = latitude;
    longitudeSenha = longitude;
    veioidSenha = veioid;
    alarmeDecodificado = alarme;
    entradasDecodificadas = entrada;
    saidasDecodificadas = saida;

    gbContraSenhaVormdt->show();
    gbLiberarSegurancaVORMDT->setVisible(alarme == 0);
    gbAlarmeVORMDT->setVisible(alarme != 0);
    const QList<QCheckBox*> liberar = caixasLiberarEntrada();
    const QList<QCheckBox*> alarmeEntradas = caixasAlarmeEntrada();
    for (int k = 0; k < ENTRADAS; ++k) {
        mostrarDispositivoSenha(liberar.at(k), elemento(entrada, k));
        mostrarDispositivoSenha(alarmeEntradas.at(k), elemento(entrada, k));
    }
    const QList<QCheckBox*> saidas = caixasLiberarSaida();
    for (int k = 0; k < SAIDAS; ++k)
        mostrarDispositivoSenha(saidas.at(k), elemento(saida, k));
    rbManterMacroAtualVORMDT->setChecked(true);
    emit report(this);
}

void frmVeiculo::on_btnGerarContraSenha_clicked()
{
    QVector<int32_t> entradas;
    QVector<int32_t> saidas;
    uint32_t alarme = 0;
    auto escolha = [](QCheckBox* caixa, int32_t valor) {
        return caixa->isChecked() ? static_cast<int32_t>(idDispositivo(valor)) : 0;
    };
    if (alarmeDecodificado != 0) {
        const QList<QCheckBox*> caixas = caixasAlarmeEntrada();
        for (int k = 0; k < ENTRADAS; ++k)
            entradas << escolha(caixas.at(k), elemento(entradasDecodificadas, k));
        alarme = rbManterMacroAtualVORMDT->isChecked() ? 2 : 1;
    } else {
        const QList<QCheckBox*> caixas = caixasLiberarEntrada();
        for (int k = 0; k < ENTRADAS; ++k)
            entradas << escolha(caixas.at(k), elemento(entradasDecodificadas, k));
        const QList<QCheckBox*> caixasSaida = caixasLiberarSaida();
        for (int k = 0; k < SAIDAS; ++k)
            saidas << escolha(caixasSaida.at(k), elemento(saidasDecodificadas, k));
    }
    const QString senha = ledtSenhaVormdt->text();
    if (equipModelo == 22)
        emit gerarContraSenhaHy730(this, veioid, senha, alarme, entradas, saidas);
    else
        emit gerarContraSenhaVORMDT(this, veioid, senha, alarme, entradas, saidas);
}

void frmVeiculo::gerarContraSenhaVORMDTOk(uint16_t nrTicket, QString senha)
{
    if (!respostaDestaJanela(nrTicket, true))
        return;
    escreverCampo(ledtContraSenhaVORMDT, senha);
}

void frmVeiculo::gerarContraSenhaHy730Ok(uint16_t nrTicket, QString senha)
{
    gerarContraSenhaVORMDTOk(nrTicket, senha);
}
