// Handlers shared by most codes: plain acceptance, refusals and the stub.
#include "link/comandos.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstring>

#include "core/sdebug.h"
#include "link/respostasembloco.h"
#include "link/tcpclient.h"

namespace {

// Sentence of the service's refusal of an outdated client, shown translated.
const char* const FRASE_VERSAO = QT_TRANSLATE_NOOP(
    "comandos", "A versao corrente do software nao e mais aceita. Por favor atualize para a versao ");

} // namespace

int comandos::stub_comando(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " stub_comando() nrComando %u nrTicket %u\n", nrComando, nrTicket);
    // The frame's block is consumed, so that the frames behind it are read in step.
    if (cliente && !respostaSemBloco(nrComando))
        cliente->parser({});
    return -1;
}

int comandos::ack_generico(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " > ack_generico() %s \n", SDEBUG_TXT(descricaoComando(nrComando)));
    cliente->parser({});
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::lerTextoRecusa(tcpClient* cliente, char* texto)
{
    std::memset(texto, 0, TAM_TEXTO);
    Destino destino = Destino::deTexto(texto, TAM_TEXTO);
    return cliente->parser(&destino, 1);
}

int comandos::nack_generico(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s > nack_generico()\n", SDEBUG_TXT(descricaoComando(nrComando)));
    char texto[TAM_TEXTO];
    int ret = lerTextoRecusa(cliente, texto);
    if (ret < 1) {
        SDEBUG(16, " erro ret = %d\n", ret);
        return -1;
    }
    emit comandoRecusado(nrComando, nrTicket, QString::fromLatin1(texto));
    return 0;
}

int comandos::nack_generico_erro_traduzido(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s > nack_generico()\n", SDEBUG_TXT(descricaoComando(nrComando)));
    char texto[TAM_TEXTO];
    int ret = lerTextoRecusa(cliente, texto);
    if (ret < 1) {
        SDEBUG(16, " erro ret = %d\n", ret);
        return -1;
    }
    // The service sends the catalogue's source text; without a translation the bytes
    // are taken as UTF-8.
    emit comandoRecusado(nrComando, nrTicket, QCoreApplication::translate("comandos", texto));
    return 0;
}

int comandos::nack_processaLogin(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrTicket);
    SDEBUG(16, " > nack_processaLogin %s\n", SDEBUG_TXT(descricaoComando(nrComando)));
    char texto[TAM_TEXTO];
    int ret = lerTextoRecusa(cliente, texto);
    if (ret < 1) {
        SDEBUG(16, " erro ret = %d\n", ret);
        return -1;
    }
    emit loginRecusado(QString::fromLatin1(texto));
    return 0;
}

int comandos::nack_login(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> nack_login");
    char texto[TAM_TEXTO];
    int ret = lerTextoRecusa(cliente, texto);
    if (ret < 1) {
        SDEBUG(16, " erro ret = %d\n", ret);
        return -1;
    }

    const int32_t tipo = cliente->getTipo();
    if (tipo == tcpClient::Principal || tipo == tcpClient::Eventos) {
        // The service writes the outdated-version sentence with or without its
        // accents; without them it matches the catalogue's source text.
        for (char& c : texto) {
            if (static_cast<uint8_t>(c) == 0xE9)
                c = 'e';
            else if (static_cast<uint8_t>(c) == 0xE3)
                c = 'a';
        }
        // The refusal is Latin-1: a text without a translation keeps its letters.
        const QString recebido = QString::fromLatin1(texto);
        const QByteArray chave = recebido.toUtf8();
        QString mensagem = QCoreApplication::translate("comandos", chave.constData());
        mensagem.replace(QString::fromUtf8(FRASE_VERSAO), tr(FRASE_VERSAO));
        emit loginRecusado(mensagem);
        return 0;
    }

    caixaDepois(QMessageBox::Information, tr("Conexão"), tr("Não foi possí\u00advel fazer a conexão. Tente novamente."));
    return 0;
}
