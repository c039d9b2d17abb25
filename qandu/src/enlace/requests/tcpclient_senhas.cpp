// Request operations of the keypad passwords and counter-passwords.
#include "link/tcpclient.h"

#include "state/cliconf.h"

void tcpClient::senhaOffline(QObject* solicitante, uint32_t veioid, QString senha)
{
    SDEBUG_TCP(16, " %s\n", "> senhaOffline()");
    enviarComandoVeiculo(veioid, solicitante, 146, QVariant(veioid), "Us", {veioid, 0, senha.toLatin1(), 1});
}

void tcpClient::getContraSenhaQb900(QObject* solicitante, uint32_t veioid, uint8_t removeSegEntrada,
                                    uint8_t removeSegSaida, uint8_t desativaAnalise, QString senha)
{
    enviarComando(solicitante, 200, QVariant(veioid), "Uuuus",
                  {veioid, 0, removeSegEntrada, 1, removeSegSaida, 2, desativaAnalise, 3, senha.toLatin1(), 4});
}

void tcpClient::decodificaSenha(QObject* solicitante, uint32_t veioid, QString senha)
{
    enviarComandoVeiculo(veioid, solicitante, 201, QVariant(veioid), "Us", {veioid, 0, senha.toLatin1(), 1});
}

void tcpClient::exibirSenhaMotorista(QObject* solicitante, uint32_t motooid)
{
    enviarComando(solicitante, 216, QVariant(motooid), "U", {motooid, 0});
}

void tcpClient::setarSenhaCoacao(QObject* solicitante, uint32_t veioid, uint16_t senhaCoacao)
{
    SDEBUG_TCP(16, " %s\n", "> setarSenhaCoacao()");
    enviarComandoVeiculo(veioid, solicitante, 225, QVariant(veioid), "Uh", {veioid, 0, senhaCoacao, 1});
}

void tcpClient::getSenhaMotoPadrao(QObject* solicitante, uint32_t veioid, uint32_t nhistorico)
{
    enviarComandoVeiculo(veioid, solicitante, 319, QVariant(veioid), "UU", {veioid, 0, nhistorico, 1});
}

void tcpClient::decodificaSenhaWrp8(QObject* solicitante, uint32_t veioid, QString senha)
{
    enviarComandoVeiculo(veioid, solicitante, 360, QVariant(veioid), "Us", {veioid, 0, senha.toLatin1(), 1});
}

void tcpClient::decodificaSenhaVORMDT(QObject* solicitante, uint32_t veioid, QString senha)
{
    enviarComandoVeiculo(veioid, solicitante, 369, QVariant(veioid), "Us", {veioid, 0, senha.toLatin1(), 1});
}

void tcpClient::decodificaSenhaHy730(QObject* solicitante, uint32_t veioid, QString senha)
{
    enviarComandoVeiculo(veioid, solicitante, 431, QVariant(veioid), "Us", {veioid, 0, senha.toLatin1(), 1});
}

namespace {

// Exactly n values: the first n of the vector, zeros where it is short.
template <int N>
struct Vetor
{
    explicit Vetor(const QVector<int32_t>& v)
    {
        for (int i = 0; i < N; ++i)
            valor[i] = i < v.size() ? v.at(i) : 0;
    }
    int32_t valor[N];
};

} // namespace

// Counter-password of the VORMDT and Hy730 terminals (codes 370 and 432): eight input
// and five output values, the alarm as its low byte.
static void contraSenha(tcpClient* c, QObject* solicitante, uint16_t codigo, uint32_t veioid, const QString& senha,
                        uint32_t alarme, const QVector<int32_t>& vetorEntradas, const QVector<int32_t>& vetorSaidas)
{
    const Vetor<8> e(vetorEntradas);
    const Vetor<5> s(vetorSaidas);
    const int32_t* in = e.valor;
    const int32_t* out = s.valor;
    c->enviarComando(solicitante, codigo, QVariant(veioid), "Usuiiiiiiiiiiiii",
                     {veioid, 0, senha.toLatin1(), 1, static_cast<uint8_t>(alarme & 0xFF), 2,
                      in[0], 3, in[1], 4, in[2], 5, in[3], 6, in[4], 7, in[5], 8, in[6], 9, in[7], 10,
                      out[0], 11, out[1], 12, out[2], 13, out[3], 14, out[4], 15});
}

void tcpClient::gerarContraSenhaVORMDT(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme,
                                       QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas)
{
    contraSenha(this, solicitante, 370, veioid, senha, alarme, vetorEntradas, vetorSaidas);
}

void tcpClient::gerarContraSenhaHy730(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme,
                                      QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas)
{
    contraSenha(this, solicitante, 432, veioid, senha, alarme, vetorEntradas, vetorSaidas);
}
