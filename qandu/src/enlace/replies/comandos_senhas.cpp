// Answers of the equipment passwords: counter-passwords and decoded passwords. None of
// their values reaches the debug log.
#include "link/comandos.h"

#include "core/sdebug.h"
#include "link/tcpclient.h"
#include "replies/leituraarrays.h"

using leituraArrays::Campos;
using leituraArrays::lerBloco;

namespace {

constexpr size_t TAM_CONTRASENHA = 32;
constexpr size_t TAM_HORA = 32;

// Day, time, latitude, longitude, alarm, 8 inputs and 5 outputs.
void camposVorMdt(Campos& c)
{
    c.u8().texto(TAM_HORA).real().real().u8();
    for (int i = 0; i < 13; ++i)
        c.i32();
}

QVector<int32_t> valores(const Campos& c, int primeiro, int n)
{
    QVector<int32_t> v;
    for (int i = primeiro; i < primeiro + n; ++i)
        v << c.i32(i);
    return v;
}

} // namespace

void comandos::registrarSenhas()
{
    registrarAck(146, &comandos::ack_senhaOffline);
    registrarAck(200, &comandos::ack_getContraSenha);
    registrarAck(201, &comandos::ack_decodificaSenha);
    registrarAck(369, &comandos::ack_decodificaSenhaVORMDT);
    registrarAck(370, &comandos::ack_gerarContraSenhaVORMDT);
    registrarAck(431, &comandos::ack_decodificaSenhaHy730);
    registrarAck(432, &comandos::ack_gerarContraSenhaHy730);
}

int comandos::lerContraSenha(tcpClient* cliente, size_t capacidade, QString* texto)
{
    Campos c;
    c.texto(capacidade);
    const int ret = lerBloco(cliente, c);
    if (ret >= 1)
        *texto = c.latin1(0);
    return ret;
}

int comandos::ack_senhaOffline(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_senhaOffline()");
    QString contraSenha;
    const int ret = lerContraSenha(cliente, 512, &contraSenha);
    if (ret < 1) {
        SDEBUG(16, " comando =%u ret =%d\n", unsigned(nrComando), ret);
        return -1;
    }
    emit senhaOfflineOk(nrTicket, contraSenha);
    return 0;
}

int comandos::ack_getContraSenha(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getContraSenha()");
    QString contraSenha;
    if (lerContraSenha(cliente, TAM_CONTRASENHA, &contraSenha) < 1)
        return 1;
    emit contraSenhaOk(nrTicket, contraSenha);
    return 0;
}

int comandos::ack_gerarContraSenhaVORMDT(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_gerarContraSenhaVORMDT()");
    QString contraSenha;
    if (lerContraSenha(cliente, TAM_CONTRASENHA, &contraSenha) < 1)
        return 1;
    emit gerarContraSenhaVORMDTOk(nrTicket, contraSenha);
    return 0;
}

int comandos::ack_gerarContraSenhaHy730(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_gerarContraSenhaHy730()");
    QString contraSenha;
    if (lerContraSenha(cliente, TAM_CONTRASENHA, &contraSenha) < 1)
        return 1;
    emit gerarContraSenhaHy730Ok(nrTicket, contraSenha);
    return 0;
}

int comandos::ack_decodificaSenha(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_decodificaSenha()");
    Campos c;
    c.real().real().u8().texto(TAM_HORA).u8().u8().u8();
    if (lerBloco(cliente, c) < 7)
        return 1;
    emit decodificaSenhaOk(nrTicket, c.real(0), c.real(1), uint8_t(c.inteiro(2)), c.latin1(3), uint8_t(c.inteiro(4)),
                           uint8_t(c.inteiro(5)), uint8_t(c.inteiro(6)));
    return 0;
}

int comandos::ack_decodificaSenhaVORMDT(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_decodificaSenhaVORMDT()");
    Campos c;
    camposVorMdt(c);
    if (lerBloco(cliente, c) < 18)
        return 1;
    emit decodificaSenhaVORMDTOk(nrTicket, uint8_t(c.inteiro(0)), c.latin1(1), c.real(2), c.real(3),
                                 valores(c, 5, 8), valores(c, 13, 5), uint8_t(c.inteiro(4)));
    return 0;
}

int comandos::ack_decodificaSenhaHy730(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_decodificaSenhaHy730()");
    Campos c;
    camposVorMdt(c);
    if (lerBloco(cliente, c) < 18)
        return 1;
    emit decodificaSenhaHy730Ok(nrTicket, uint8_t(c.inteiro(0)), c.latin1(1), c.real(2), c.real(3),
                                valores(c, 5, 8), valores(c, 13, 5), uint8_t(c.inteiro(4)));
    return 0;
}
