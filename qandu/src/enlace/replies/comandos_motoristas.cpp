// Answers of the driver register: the driver list, the register window's lists and
// detail with the photo, embarked drivers, default-driver passwords, bulk embarking,
// driver-group links, and the branch, driver-group and audio-message tables.
#include "link/comandos.h"

#include <QDebug>
#include <QList>
#include <QStringList>
#include <cstring>
#include <memory>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "state/transacaocache.h"
#include "link/registroswire.h"
#include "link/tcpclient.h"
#include "replies/cargaemarrays.h"
#include "replies/leituraarrays.h"

using leituraArrays::Campos;
using leituraArrays::lerArrays;
using leituraArrays::lerArraysMantendoNumeros;
using leituraArrays::lerBloco;

namespace {

using registrosWire::TAM_TEXTO;
using registrosWire::TAM_TEXTO_LONGO;

// Driver-list element: thirteen fields, the columns of table motorista in order.
struct MotoristaWire
{
    uint32_t motoid = 0;
    char motonome[TAM_TEXTO_LONGO] = {};
    char mototp_cnh[TAM_TEXTO_LONGO] = {};
    char motodt_admissao[TAM_TEXTO_LONGO] = {};
    char mototp_moto[TAM_TEXTO_LONGO] = {};
    char mototp_tipo[TAM_TEXTO_LONGO] = {};
    char filinome[TAM_TEXTO] = {};
    uint32_t motoclioid = 0;
    uint32_t motologin = 0;
    uint8_t motogenerico = 0;
    char motodt_invalidacao[TAM_TEXTO_LONGO] = {};
    char mototp_doc[TAM_TEXTO_LONGO] = {};
    char moto_doc[TAM_TEXTO_LONGO] = {};
    Destino destino[13] = {Destino(motoid),       Destino(motonome),           Destino(mototp_cnh),
                           Destino(motodt_admissao), Destino(mototp_moto),     Destino(mototp_tipo),
                           Destino(filinome),     Destino(motoclioid),         Destino(motologin),
                           Destino(motogenerico), Destino(motodt_invalidacao), Destino(mototp_doc),
                           Destino(moto_doc)};

    MotoristaWire() = default;
    MotoristaWire(const MotoristaWire&) = delete;
    MotoristaWire& operator=(const MotoristaWire&) = delete;
    const Destino* destinos() const { return destino; }
    int quantidade() const { return 13; }
    void limpar()
    {
        motoid = motoclioid = motologin = 0;
        motogenerico = 0;
        for (char* t : {motonome, mototp_cnh, motodt_admissao, mototp_moto, mototp_tipo, motodt_invalidacao,
                        mototp_doc, moto_doc})
            std::memset(t, 0, TAM_TEXTO_LONGO);
        std::memset(filinome, 0, sizeof(filinome));
    }
    QStringList linha() const
    {
        using registrosWire::latin1;
        return {QString::number(motoid),   latin1(motonome),         latin1(mototp_cnh),
                latin1(motodt_admissao),   latin1(mototp_moto),      latin1(mototp_tipo),
                latin1(filinome),          QString::number(motoclioid), QString::number(motologin),
                QString::number(motogenerico), latin1(motodt_invalidacao), latin1(mototp_doc),
                latin1(moto_doc)};
    }
};

} // namespace

void comandos::registrarMotoristas()
{
    registrarAck(317, &comandos::ack_getMotoristas);
    registrarAck(178, &comandos::ack_getFiltrosMotorista);
    registrarAck(316, &comandos::ack_getListaMotoristas);
    registrarAck(315, &comandos::ack_getDetalheMotorista);
    registrarAck(314, &comandos::ack_inserirAtualizarMotorista);
    registrarAck(217, &comandos::ack_getMotorista);
    registrarAck(222, &comandos::ack_getMotoristasEmbarcados);
    registrarAck(319, &comandos::ack_getSenhaMotoristaPadrao);
    registrarAck(180, &comandos::ack_embarquemot_multiplo);
    registrarAck(181, &comandos::ack_embarquemot_multiplo);
    registrarAck(440, &comandos::ack_getDadosMotoristas);
    registrarAck(441, &comandos::ack_setGrupoMotorista);
    registrarAck(206, &comandos::ack_getFiliais);
    registrarAck(207, &comandos::ack_getGrupoMotoristas);
    registrarAck(210, &comandos::ack_getMensagemAudioYmr);
}

int comandos::ack_getMotoristas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "ack_getMotoristas()");
    uint8_t arrays = 0;
    if (!leituraArrays::lerQuantidadeArrays(cliente, &arrays))
        return 1;
    // The text targets are large: kept off the stack. The list is read a few arrays a pass,
    // at the login and after it alike: nothing is stored before it is told, whole, once, so
    // a live event handled between two passes finds the list as it was.
    // A long list is told in a pass of its own (its store is the pass's work), and its rows
    // are then freed in passes of their own, from the end: freeing tens of thousands of
    // texts costs about as much as storing them. A short one is told and freed at once.
    enum { LINHAS_POR_VEZ = 256 };
    enum Etapa { LENDO, LIDA, CONTADA };
    struct Leitura
    {
        MotoristaWire registro;
        QList<QStringList> linhas;
        Etapa etapa = LENDO;
    };
    auto l = std::make_shared<Leitura>();
    const auto porArray = [l](tcpClient* c) {
        if (!leituraArrays::abrirArray(c))
            return false;
        leituraArrays::percorrerArray(c, l->registro, [l](const MotoristaWire& m) { l->linhas.append(m.linha()); });
        return true;
    };
    const auto fim = [this, l, nrTicket, cliente](bool lido) {
        if (!lido)
            return 1;
        const bool longa = l->linhas.size() > LINHAS_POR_VEZ;
        if (l->etapa == LENDO && longa) {
            l->etapa = LIDA;
            return tcpClient::FATIA_PENDENTE;
        }
        if (l->etapa != CONTADA) {
            l->etapa = CONTADA;
            emit getMotoristasOk(nrTicket, l->linhas);
            // A receiver that kept the list frees it when it lets it go.
            if (!l->linhas.isDetached())
                l->linhas = QList<QStringList>();
            return longa && !l->linhas.isEmpty() ? tcpClient::FATIA_PENDENTE : 0;
        }
        do {
            for (int i = 0; i < LINHAS_POR_VEZ && !l->linhas.isEmpty(); ++i)
                l->linhas.removeLast();
        } while (!l->linhas.isEmpty() && !cliente->fatiaEsgotada());
        return l->linhas.isEmpty() ? 0 : tcpClient::FATIA_PENDENTE;
    };
    return cargaEmArrays::decodificarArrays(cliente, true, arrays, porArray, fim);
}

int comandos::ack_getFiltrosMotorista(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "ack_getFiltrosMotorista()");
    const QString separador = QStringLiteral("$|$");
    Campos c;
    c.texto(registrosWire::TAM_TEXTO_LONGO).texto();
    if (lerBloco(cliente, c) < 2) {
        emit getFiltrosMotoristaOk(nrTicket, QStringList(), QStringList());
        return 1;
    }
    emit getFiltrosMotoristaOk(nrTicket, c.latin1(0).split(separador), c.latin1(1).split(separador));
    return 0;
}

int comandos::ack_getListaMotoristas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Campos c;
    c.u32().texto(registrosWire::TAM_TEXTO_LONGO).texto(registrosWire::TAM_TEXTO_LONGO).u32();
    QList<QStringList> linhas;
    const int r = lerArrays(cliente, c, [&linhas](const Campos& e) {
        linhas.append({QString::number(e.u32(0)), e.latin1(1), e.latin1(2), QString::number(e.u32(3))});
    });
    if (r != 0)
        return r;
    emit getListaMotoristasOk(linhas, nrTicket);
    return 0;
}

int comandos::ack_getDetalheMotorista(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    enum { TAMANHO_FOTO = 14, CAMPOS_NECESSARIOS = 17 };
    Campos c;
    for (int i = 0; i < 9; ++i)
        c.texto();
    c.u32().u32().u64().u32().u32().u32().u8().u32().texto();
    // A length left from an earlier answer must never be read as this one's.
    cliente->bytesLivres = 0;
    const int lidos = lerBloco(cliente, c);
    cliente->bytesLivres = c.u32(TAMANHO_FOTO);
    const uint32_t tamanho = cliente->bytesLivres;
    if (lidos < CAMPOS_NECESSARIOS) {
        SDEBUG(16, " %s\n", "Erro ao obter dados do array.");
        // An announced photo still leaves the connection, so the next frame is read in step.
        if (tamanho > 0)
            cliente->descartar(tamanho);
        return 1;
    }
    // Bytes that are no picture still give the details, and go along for a later save.
    QPixmap foto;
    QByteArray fotoIlegivel;
    if (tamanho > 0) {
        if (!lerImagem(cliente, tamanho, &foto, &fotoIlegivel))
            return 1;
        if (foto.isNull())
            SDEBUG(16, " foto do motorista ilegivel, %u bytes\n", tamanho);
    }
    emit getDetalheMotoristaOk(nrTicket, c.latin1(0), c.latin1(1), c.latin1(2), c.latin1(3), c.latin1(4),
                               c.latin1(5), c.latin1(6), c.latin1(7), c.latin1(8), c.u32(9), c.u32(10),
                               c.inteiro(11), c.u32(12), c.u32(13), foto, c.inteiro(15) == 1, c.u32(16),
                               c.latin1(17), fotoIlegivel);
    return 0;
}

int comandos::ack_inserirAtualizarMotorista(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Campos c;
    c.u32().u8();
    const int lidos = lerBloco(cliente, c);
    if (lidos < 1) {
        SDEBUG(16, " erro retorno = %d\n", lidos);
        return -1;
    }
    if (c.inteiro(1) == 1)
        emit inserirAtualizarMotoristaOk(c.u32(0), nrTicket);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getMotorista(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getMotorista()");
    Campos c;
    c.texto();
    if (lerBloco(cliente, c) < 1)
        return 1;
    const QString nome = c.latin1(0);
    qDebug() << nome.toLatin1();
    emit getMotoristaOk(nrTicket, nome);
    return 0;
}

int comandos::ack_getMotoristasEmbarcados(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getMotoristasEmbarcados()");
    char status = 'N';
    char dataStatus[32] = {};
    if (!camposEmbarcados) {
        camposEmbarcados = std::make_unique<Campos>();
        camposEmbarcados->u32().u32().texto().texto().texto();
    }
    Campos& m = *camposEmbarcados;
    QList<uint32_t> ids, logins;
    QStringList nomes, clientes, gerenciadoras;

    uint8_t arrays = 0;
    if (cliente->leia(&arrays, 1) < 1) {
        SDEBUG(16, "%s\n", "Erro ao obter quantidade de arrays.");
        return 1;
    }
    for (int i = 0; i < arrays; ++i) {
        if (cliente->parser_array() < 0) {
            SDEBUG(16, "%s\n", "Erro ao obter dados do array.");
            return 1;
        }
        const int elementos = cliente->get_first(cliente->getBufferRecepcao());
        for (QList<uint32_t>* l : {&ids, &logins})
            l->reserve(l->size() + elementos);
        for (QStringList* l : {&nomes, &clientes, &gerenciadoras})
            l->reserve(l->size() + elementos);
        if (i == 0) {
            std::memset(dataStatus, 0, sizeof(dataStatus));
            cliente->get_next_element({Destino(status), Destino(dataStatus)});
        }
        leituraArrays::percorrerArray(cliente, m, [&](const Campos& e) {
            ids << e.u32(0);
            logins << e.u32(1);
            nomes << e.latin1(2);
            clientes << e.latin1(3);
            gerenciadoras << e.latin1(4);
        });
    }
    emit getMotoristasEmbarcadosOk(nrTicket, ids, nomes, logins, clientes, gerenciadoras, status,
                                   registrosWire::latin1(dataStatus));
    return 0;
}

int comandos::ack_getSenhaMotoristaPadrao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getSenhaMotoristaPadrao()");
    Campos c;
    c.u32().u32();
    QList<uint32_t> logins, senhas;
    const int r = lerArrays(cliente, c, [&](const Campos& e) {
        logins << e.u32(0);
        senhas << e.u32(1);
    });
    if (r != 0)
        return r;
    emit getSenhaMotoristaPadraoOk(nrTicket, logins, senhas);
    return 0;
}

int comandos::ack_embarquemot_multiplo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s > ack_embarquemot_multiplo()\n", SDEBUG_TXT(descricaoComando(nrComando)));
    if (!camposEmbarqueMultiplo) {
        camposEmbarqueMultiplo = std::make_unique<Campos>();
        camposEmbarqueMultiplo->u32();
    }
    Campos& c = *camposEmbarqueMultiplo;
    const int lidos = lerBloco(cliente, c);
    if (lidos < 1) {
        SDEBUG(16, " erro ret = %d\n", lidos);
        return -1;
    }
    emit comandoAceitoEmbarqueMotoristaMultiplo(nrComando, nrTicket, c.u32(0));
    return 0;
}

int comandos::ack_getDadosMotoristas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "ack_getDadosMotoristas()");
    Campos c;
    c.u32().u32();
    QList<QStringList> linhas;
    const int r = lerArrays(cliente, c, [&linhas](const Campos& e) {
        linhas.append({QString::number(e.u32(0)), QString::number(e.u32(1))});
    });
    if (r != 0)
        return r;
    emit getDadosMotoristasOk(nrTicket, linhas);
    return 0;
}

int comandos::ack_setGrupoMotorista(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "ack_setGrupoMotorista()");
    Campos c;
    c.u32().u32();
    if (lerBloco(cliente, c) < 2)
        return 1;
    emit setGrupoMotoristaOk(nrTicket, c.u32(0), c.u32(1));
    return 0;
}

// ---------------------------------------------------------------- branches, driver groups, audio

int comandos::ack_getFiliais(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Campos c;
    c.u32().texto().u32();
    int r = 0;
    {
        transacaoCache transacao(conf);
        conf->limparFiliais();
        r = lerArraysMantendoNumeros(cliente, c, false, [this](const Campos& e) {
            conf->insFilial(e.u32(0), e.latin1(1), e.u32(2));
        });
    }
    if (r != 0)
        return r;
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getGrupoMotoristas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Campos c;
    c.u32().texto().u32().u32();
    int r = 0;
    {
        transacaoCache transacao(conf);
        conf->limparGrupoMotorista();
        r = lerArraysMantendoNumeros(cliente, c, false, [this](const Campos& e) {
            conf->insGrupoMotorista(e.u32(0), e.latin1(1), e.u32(2), e.u32(3));
        });
    }
    if (r != 0)
        return r;
    emit comandoAceito(nrComando, nrTicket);
    emit grupoMotoristaOk(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getMensagemAudioYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    Campos c;
    c.u32().texto();
    transacaoCache transacao(conf);
    conf->limparAudioYmr();
    return lerArraysMantendoNumeros(cliente, c, false, [this](const Campos& e) {
        conf->insAudioYmr(static_cast<uint16_t>(e.u32(0)), e.latin1(1));
    });
}
