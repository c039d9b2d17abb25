// Answers that carry pictures or picture lists: the last image of a vehicle, the order
// for new pictures, the list of image positions, the map image and the address search.
#include "link/comandos.h"

#include <QMessageBox>
#include <memory>

#include "core/sdebug.h"
#include "link/tcpclient.h"
#include "replies/leituraarrays.h"

using leituraArrays::Campos;
using leituraArrays::lerArrays;
using leituraArrays::lerBloco;

void comandos::registrarImagens()
{
    registrarAck(144, &comandos::ack_getUltimaImagem);
    registrarAck(145, &comandos::ack_RequisitarImagem);
    registrarAck(163, &comandos::ack_listaPosImagem);
    registrarAck(105, &comandos::ack_getMapaImagem);
    registrarAck(386, &comandos::ack_getMapaImagem);
    registrarAck(106, &comandos::ack_getMapaEndereco);
}

bool comandos::lerImagem(tcpClient* cliente, uint32_t n, QPixmap* imagem, QByteArray* bruto)
{
    std::unique_ptr<char[]> bytes(alocarPayload(n));
    if (!bytes) {
        // The announced bytes still leave the connection, so the next frame is read in step.
        cliente->descartar(n);
        erroAlocacao(tr("Erro de alocação de memória. Tentando carregar %1 bytes.").arg(n));
        return false;
    }
    if (!leituraArrays::lerBruto(cliente, bytes.get(), n, n))
        return false;
    if (n > 0 && !imagem->loadFromData(reinterpret_cast<const uchar*>(bytes.get()), n) && bruto)
        *bruto = QByteArray(bytes.get(), int(n));
    return true;
}

int comandos::ack_getUltimaImagem(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getUltimaImagem()");
    Campos c;
    c.texto().u32();
    if (lerBloco(cliente, c) < 2) {
        // No image for this vehicle.
        emit getUltimaImagemOk(nrTicket, QString(), QPixmap());
        return 0;
    }
    cliente->bytesLivres = c.u32(1);
    const QString data = c.utf8(0);
    SDEBUG(16, " client->bytesLivres=%d data=%s\n", int(cliente->bytesLivres), SDEBUG_TXT(data));
    QPixmap imagem;
    if (!lerImagem(cliente, cliente->bytesLivres, &imagem))
        return -1;
    if (imagem.isNull()) {
        caixaDepois(QMessageBox::Critical, tr("última imagem"), tr("Erro ao obter a última imagem."));
        return 0;
    }
    emit getUltimaImagemOk(nrTicket, data, imagem);
    return 0;
}

int comandos::ack_RequisitarImagem(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_RequisitarImagem()");
    Campos c;
    c.u8().u32();
    if (lerBloco(cliente, c) < 2) {
        SDEBUG(16, " %s\n", "Erro ao obter a resposta.");
        return 1;
    }
    emit requisistarImagemOk(nrTicket, uint8_t(c.inteiro(0)), c.u32(1));
    return 0;
}

int comandos::ack_listaPosImagem(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_listaPosImagem()");
    Campos c;
    c.u32();
    if (lerBloco(cliente, c) < 1)
        return 0;
    cliente->bytesLivres = c.u32(0);
    // The text and its terminator must fit the reply buffer.
    char* buffer = reinterpret_cast<char*>(cliente->getBufferRecepcao());
    if (!leituraArrays::lerBruto(cliente, buffer, tcpClient::TAM_BUFFER - 1, cliente->bytesLivres))
        return 1;
    buffer[cliente->bytesLivres] = 0;
    emit getListaPosImagemOk(nrTicket, QString::fromLatin1(buffer));
    return 0;
}

int comandos::ack_getMapaImagem(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getMapaImagem()");
    Campos c;
    c.texto().texto().u32();
    const int ret = lerBloco(cliente, c);
    if (ret < 3) {
        SDEBUG(16, " erro ret = %d\n", ret);
        return -1;
    }
    cliente->bytesLivres = c.u32(2);
    QPixmap imagem;
    if (!lerImagem(cliente, cliente->bytesLivres, &imagem))
        return -1;
    if (imagem.isNull()) {
        caixaDepois(QMessageBox::Critical, tr("Imagem do mapa"), tr("Erro ao obter imagem do mapa."));
        return 0;
    }
    emit getMapaImagemOk(nrTicket, c.latin1(0), c.latin1(1), imagem);
    return 0;
}

int comandos::ack_getMapaEndereco(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getMapaEndereco()");
    Campos c;
    c.texto().texto().texto().u32().real().real();
    QStringList ufs, cidades, ruas;
    QList<uint32_t> ceps;
    QList<double> longitudes, latitudes;
    const int r = lerArrays(cliente, c, [&](const Campos& e) {
        ufs << e.utf8(0);
        cidades << e.utf8(1);
        ruas << e.utf8(2);
        ceps << e.u32(3);
        longitudes << e.real(4);
        latitudes << e.real(5);
    });
    if (r != 0)
        return r;
    emit getMapaEnderecoOk(nrTicket, ufs, cidades, ruas, ceps, longitudes, latitudes);
    return 0;
}
