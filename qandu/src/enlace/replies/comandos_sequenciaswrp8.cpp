// Answers of the Kx71 macro sequences and of the Wrp8 keyboard layouts.
#include "link/comandos.h"

#include <QList>
#include <QStringList>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "state/transacaocache.h"
#include "link/tcpclient.h"
#include "replies/leituraarrays.h"
#include "replies/leituratextos.h"

using leituraArrays::Campos;
using leituraArrays::lerArrays;
using leituraArrays::lerBloco;


namespace {

constexpr size_t TAM_DESCRICAO = 4096;
constexpr size_t TAM_TECLAS = 65536;
constexpr size_t TAM_TECLAS_ATUAL = 4096;
constexpr size_t TAM_CURTO = 32;

// Lines of a key table; the empty line after a final CR LF is none.
QStringList dividirLinhas(const QString& texto)
{
    QStringList linhas = texto.split(QStringLiteral("\r\n"));
    if (linhas.size() > 1 && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

// The lines from `inicio` split at each single space; lines with fewer parts than the
// format are skipped.
QList<QStringList> linhasTeclas(const QStringList& linhas, int partes, int inicio = 0)
{
    QList<QStringList> resultado;
    for (int i = inicio; i < linhas.size(); ++i) {
        const QStringList p = linhas.at(i).split(QLatin1Char(' '));
        if (p.size() < partes) {
            SDEBUG(16, " linha %d ignorada: %d partes\n", i, int(p.size()));
            continue;
        }
        resultado << p;
    }
    return resultado;
}

QString semCircunflexo(QString s)
{
    return s.replace(QLatin1Char('^'), QLatin1Char(' '));
}

} // namespace

void comandos::registrarSequenciasWrp8()
{
    registrarAck(220, &comandos::ack_uploadSequenciaMacroKx71);
    registrarAck(261, &comandos::ack_getSequenciaMacroKx71);
    registrarAck(262, &comandos::ack_getDetalheSequenciaMacroKx71);
    registrarAck(264, &comandos::ack_embarcarSequenciaMacroKx71);
    registrarAck(265, &comandos::ack_desembarcarSequenciaMacroKx71);
    registrarAck(352, &comandos::ack_atualizarTecladoWrp8);
    registrarAck(353, &comandos::ack_getLayoutWrp8);
    registrarAck(354, &comandos::ack_getDetalhesLayoutWrp8);
    registrarAck(355, &comandos::ack_excluirLayoutTecladoWrp8);
    registrarAck(356, &comandos::ack_buscarVeiculosEmbarcadosWrp8);
    registrarAck(360, &comandos::ack_decodificaSenhaWrp8);
    registrarAck(361, &comandos::ack_getLayoutAtualWrp8);
}

// ---- Macro sequences

int comandos::ack_uploadSequenciaMacroKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_uploadSequenciaMacroKx71()");
    cliente->parser(nullptr, 0);
    emit uploadSequenciaMacroKx71Ok(nrTicket);
    return 0;
}

int comandos::ack_getSequenciaMacroKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getSequenciaMacroKx71()");
    uint8_t arrays = 0;
    // The cached list is left as it was when the count cannot be read.
    if (!leituraArrays::lerQuantidadeArrays(cliente, &arrays))
        return 1;
    int r = 0;
    {
        transacaoCache transacao(conf);
        conf->limparSequenciaMacroKx71();
        Campos c;
        c.u32().texto();
        for (int i = 0; i < arrays && r == 0; ++i) {
            if (!leituraArrays::abrirArray(cliente)) {
                r = 1;
                break;
            }
            leituraArrays::percorrerArray(cliente, c, [this](const Campos& e) {
                conf->insSequenciaMacroKx71(e.u32(0), e.latin1(1));
            });
        }
    }
    if (r != 0)
        return r;
    emit getSequenciaMacroKx71Ok(nrTicket);
    return 0;
}

int comandos::ack_getDetalheSequenciaMacroKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getDetalheSequenciaMacroKx71()");
    Campos c;
    c.u32().texto(TAM_DESCRICAO).u32();
    if (lerBloco(cliente, c) < 3)
        return 1;
    QStringList textos;
    if (!leituraTextos::lerListaTextos(cliente, c.u32(2), &textos))
        return 1;
    QList<uint32_t> veiculos;
    for (const QString& t : textos)
        veiculos << t.toUInt();
    emit getDetalheSequenciaMacroKx71Ok(nrTicket, c.u32(0), c.latin1(1), veiculos);
    return 0;
}

int comandos::ack_embarcarSequenciaMacroKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_embarcarSequenciaMacroKx71()");
    cliente->parser(nullptr, 0);
    emit embarcarSequenciaMacroKx71Ok(nrTicket);
    return 0;
}

int comandos::ack_desembarcarSequenciaMacroKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_desembarcarSequenciaMacroKx71()");
    cliente->parser(nullptr, 0);
    emit desembarcarSequenciaMacroKx71Ok(nrTicket);
    return 0;
}

// ---- Wrp8 keyboards

int comandos::ack_atualizarTecladoWrp8(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_atualizarTecladoWrp8()");
    uint32_t oid = 0;
    if (lerIdGravado(cliente, nrComando, &oid) != 0)
        return -1;
    emit atualizarTecladoWrp8Ok(nrTicket, oid);
    return 0;
}

int comandos::ack_getLayoutWrp8(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getLayoutWrp8()");
    QList<uint32_t> oids;
    QStringList nomes, logins;
    const int r = lerListaLayouts(cliente, &oids, &nomes, &logins);
    if (r != 0)
        return r;
    emit getLayoutWrp8Ok(nrTicket, oids, nomes, logins);
    return 0;
}

int comandos::ack_getDetalhesLayoutWrp8(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getDetalhesLayoutWrp8()");
    Campos c;
    c.texto(TAM_TECLAS);
    if (lerBloco(cliente, c) < 1)
        return -1;
    QStringList layouts, teclas, macros, textos;
    for (const QStringList& p : linhasTeclas(dividirLinhas(c.latin1(0)), 4)) {
        layouts << p.at(0);
        teclas << p.at(1);
        macros << p.at(2);
        textos << p.at(3);
    }
    emit getDetalhesLayoutWrp8Ok(nrTicket, teclas, macros, textos);
    emit getDetalhesLayoutWrp8Ok(nrTicket, layouts, teclas, macros, textos);
    return 0;
}

int comandos::ack_excluirLayoutTecladoWrp8(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " > ack_excluirLayoutTecladoWrp8() %s\n", SDEBUG_TXT(descricaoComando(nrComando)));
    cliente->parser(nullptr, 0);
    emit excluirLayoutWrp8Ok(nrTicket);
    return 0;
}

int comandos::ack_buscarVeiculosEmbarcadosWrp8(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Campos c;
    c.u32().texto();
    QList<uint32_t> veiculos;
    QStringList placas;
    const int r = lerArrays(cliente, c, [&](const Campos& e) {
        veiculos << e.u32(0);
        placas << e.latin1(1);
    });
    if (r != 0)
        return r;
    emit buscarVeiculosEmbarcadosWrp8Ok(nrTicket, veiculos, placas);
    return 0;
}

int comandos::ack_decodificaSenhaWrp8(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_decodificaSenhaWrp8()");
    Campos c;
    c.texto(TAM_CURTO).u8().texto(TAM_CURTO).real().real().u8();
    if (lerBloco(cliente, c) < 6)
        return 1;
    emit decodificaSenhaWrp8Ok(nrTicket, c.latin1(0), uint32_t(c.inteiro(1)), c.latin1(2), c.real(3), c.real(4),
                               uint32_t(c.inteiro(5)));
    return 0;
}

int comandos::ack_getLayoutAtualWrp8(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getLayoutAtualWrp8()");
    Campos c;
    c.texto(TAM_TECLAS_ATUAL);
    const QStringList linhas = lerBloco(cliente, c) >= 1 ? dividirLinhas(c.latin1(0)) : QStringList();
    if (linhas.size() < 2) {
        emit novoEvento(8, QVariantList{tr("Layout Atual"), tr("Nenhum layout de teclado embarcado.")});
        return 0;
    }
    QList<uint32_t> teclas, macros;
    QStringList textos;
    for (const QStringList& p : linhasTeclas(linhas, 3, 1)) {
        teclas << p.at(0).toUInt();
        macros << p.at(1).toUInt();
        textos << semCircunflexo(p.at(2));
    }
    emit getLayoutAtualWrp8Ok(nrTicket, semCircunflexo(linhas.at(0)), teclas, macros, textos);
    return 0;
}
