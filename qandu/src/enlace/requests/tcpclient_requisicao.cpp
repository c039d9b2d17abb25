#include "link/tcpclient.h"

#include <cmath>

#include "core/permissao.h"
#include "state/cliconf.h"
#include "link/comandos.h"

int tcpClient::enviarComando(QObject* solicitante, uint16_t codigo, const QVariant& contexto, const char* formato,
                             std::initializer_list<ValorParam> valores, qint64* escritos, qint64* tamanhoQuadro)
{
    if (escritos)
        *escritos = -1;
    if (tamanhoQuadro)
        *tamanhoQuadro = 0;
    if (!podeEnviar(codigo, solicitante))
        return -1;
    // Doubles are coordinates: one that is not a finite number is never sent.
    for (const ValorParam& v : valores)
        if (v.tipo == ValorParam::Real && !std::isfinite(v.real)) {
            recusarComando(solicitante, codigo, RecusaCoordenada);
            return -1;
        }
    // The block goes first, so that a request that does not fit takes no ticket.
    int n = montar_parametros(formato, bufferRequisicao + 5, TAM_MAX_QUADRO - 5, valores);
    if (n < 0) {
        SDEBUG_TCP(16, " comando %u %s\n", codigo,
                   SDEBUG_TXT(QStringLiteral("recusado: os parâmetros não cabem no quadro")));
        recusarComando(solicitante, codigo, RecusaTamanho);
        return -1;
    }
    return enviarQuadroMontado(solicitante, codigo, contexto, n, escritos, tamanhoQuadro);
}

int tcpClient::enviarQuadroMontado(QObject* solicitante, uint16_t codigo, const QVariant& contexto, int n,
                                   qint64* escritos, qint64* tamanhoQuadro)
{
    const uint16_t ticket = conf ? conf->novoComando(codigo, contexto, solicitante) : 0;
    if (conf) {
        pendentes.insert(ticket, codigo);
        anotarPedido(ticket);
    }
    bufferRequisicao[0] = 'C';
    bufferRequisicao[1] = static_cast<uint8_t>(codigo & 0xFF);
    bufferRequisicao[2] = static_cast<uint8_t>(codigo >> 8);
    bufferRequisicao[3] = static_cast<uint8_t>(ticket & 0xFF);
    bufferRequisicao[4] = static_cast<uint8_t>(ticket >> 8);
    const uint16_t tamanho = static_cast<uint16_t>(5 + n);
    qint64 r = enviar(bufferRequisicao, tamanho);
    if (escritos)
        *escritos = r;
    if (tamanhoQuadro)
        *tamanhoQuadro = tamanho;
    return ticket;
}

bool tcpClient::podeEnviar(uint16_t codigo, QObject* solicitante)
{
    if (state() == QAbstractSocket::ConnectedState)
        return true;
    const QString descricao = comandos::descricaoComando(codigo);
    SDEBUG_TCP(16, " comando %u %s%s\n", codigo, SDEBUG_TXT(QStringLiteral("não enviado, conexão fechada: ")),
               SDEBUG_TXT(descricao));
    QVariantList dados;
    dados << tr("Comando não enviado")
          << tr("Não há conexão com o servidor. O comando não foi enviado: ") + QStringLiteral("<br>") + descricao;
    emit novoEvento(8, dados);
    emit comandoNaoEnviado(solicitante, codigo, tr("Não há conexão com o servidor."));
    return false;
}

void tcpClient::recusarComando(QObject* solicitante, uint16_t codigo, Recusa recusa)
{
    const QString descricao = comandos::descricaoComando(codigo);
    QString motivo;
    switch (recusa) {
    case RecusaCoordenada:
        motivo = tr("O comando contém uma coordenada que não é um número finito.");
        break;
    case RecusaValoresRelatorio:
        motivo = tr("O relatório pede mais de %1 valores, o máximo de um pedido ao servidor.")
                     .arg(MAX_VALORES_RELATORIO);
        break;
    case RecusaTamanho:
        motivo = tr("O comando é grande demais para um pedido ao servidor.");
        break;
    }
    SDEBUG_TCP(16, " comando %u %s%s\n", codigo, SDEBUG_TXT(QStringLiteral("não enviado: ")), SDEBUG_TXT(motivo));
    QVariantList dados;
    dados << tr("Comando não enviado")
          << motivo + QLatin1Char(' ') + tr("O comando não foi enviado: ") + QStringLiteral("<br>") + descricao;
    emit novoEvento(8, dados);
    emit comandoNaoEnviado(solicitante, codigo, motivo);
}

bool tcpClient::coordenadasFinitas(const QList<ponto>& pontos)
{
    for (const ponto& p : pontos)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
    return true;
}

bool tcpClient::temPermissaoComando(int bit)
{
    if (conf)
        return permissoes::permitir(conf->permissaoComando, bit);
    permissoes::recusar();
    return false;
}

QByteArray tcpClient::campoFixo(const QString& texto, int largura)
{
    QByteArray b = texto.toLatin1();
    const int zero = b.indexOf('\0');
    if (zero >= 0)
        b.truncate(zero);
    if (largura > 0 && b.size() > largura - 1)
        b.truncate(largura - 1);
    return b;
}

void tcpClient::executarComando(QObject* solicitante, uint16_t comando, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> executarComando()");
    if (comando >= TAM_TABELA)
        return;
    const ConstrutorComando construtor = construtores[comando];
    (this->*construtor)(solicitante, comando, veioid);
}

int tcpClient::stub_comando(QObject* solicitante, uint16_t comando, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s solicitante=%u comando = %u veioid=%u\n", "stub_comando()",
               static_cast<unsigned>(reinterpret_cast<uintptr_t>(solicitante)), comando, veioid);
    return -1;
}

void tcpClient::preencherConstrutores()
{
    for (ConstrutorComando& c : construtores)
        c = &tcpClient::stub_comando;
    construtores[81] = &tcpClient::construirRelatorioLoginOnline;
    construtores[82] = &tcpClient::construirGrupoAtual;
    construtores[90] = &tcpClient::construirAcaoEmbarcadaAtual;
    construtores[346] = &tcpClient::listVeiculosPanicoTeste;
}
