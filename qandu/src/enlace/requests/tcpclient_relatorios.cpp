// Request operations of the reports and report material: position, message, operation
// and online-login reports, the current group, the address search and map image, the
// generic report and the image report. The address search, the map image, the generic
// report and at times the last image go out on the temporary report connection.
#include "link/tcpclient.h"

#include "state/cliconf.h"
#include "core/regiaoidioma.h"

namespace {

// Date texts of the report windows, in 512-byte fields.
const int CAMPO_DATA = 512;

} // namespace

void tcpClient::relatorioPosicoes(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim,
                                  uint16_t quantidade)
{
    SDEBUG_TCP(16, " %s\n", "> relatorioPosicoes()");
    // The report window takes only the answer to the report it asked last.
    const QVariantList contexto{veioid, dtIni, dtFim, uint(quantidade)};
    enviarComando(solicitante, 15, contexto, "Ussh",
                  {veioid, 0, campoFixo(dtIni, CAMPO_DATA), 1, campoFixo(dtFim, CAMPO_DATA), 2, quantidade, 3});
}

void tcpClient::relatorioMensagens(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim,
                                   uint16_t quantidade)
{
    SDEBUG_TCP(16, " %s\n", "> relatorioMensagens()");
    enviarComando(solicitante, 78, QVariantList{QVariant(veioid)}, "Uhss",
                  {veioid, 0, quantidade, 1, campoFixo(dtIni, CAMPO_DATA), 2, campoFixo(dtFim, CAMPO_DATA), 3});
}

void tcpClient::relatorioOperacao(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim,
                                  uint16_t quantidade)
{
    SDEBUG_TCP(16, " %s\n", "> relatorioOperacao()");
    enviarComando(solicitante, 80, QVariantList{QVariant(veioid)}, "Uhss",
                  {veioid, 0, quantidade, 1, campoFixo(dtIni, CAMPO_DATA), 2, campoFixo(dtFim, CAMPO_DATA), 3});
}

void tcpClient::relatorioLoginOnline(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> relatorioLoginOnline()");
    enviarComando(solicitante, 81, QVariant(), "0", {0, 0});
}

int tcpClient::construirRelatorioLoginOnline(QObject* solicitante, uint16_t comando, uint32_t veioid)
{
    Q_UNUSED(comando);
    Q_UNUSED(veioid);
    relatorioLoginOnline(solicitante);
    return 0;
}

void tcpClient::getGrupoAtual(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> getGrupoAtual()");
    enviarComandoVeiculo(veioid, solicitante, 82, QVariant(), "U", {veioid, 0});
}

int tcpClient::construirGrupoAtual(QObject* solicitante, uint16_t comando, uint32_t veioid)
{
    Q_UNUSED(comando);
    getGrupoAtual(solicitante, veioid);
    return 0;
}

void tcpClient::getMapaEndereco(QObject* solicitante, QString uf, QString cidade, QString rua, uint32_t cep)
{
    SDEBUG_TCP(16, " %s\n", "> getMapaEndereco()");
    const QString idioma = conf ? conf->getIdioma() : QString();
    enviarComando(solicitante, 106, QVariant(), "sssUs",
                  {uf.toUtf8(), 0, cidade.toUtf8(), 1, rua.toUtf8(), 2, cep, 3, idioma.toLatin1(), 4});
}

void tcpClient::getRelatorio2(QObject* solicitante, uint32_t reloid, uint32_t veioid, QString strV,
                              QStringList strlValores, uint8_t reltipo)
{
    SDEBUG_TCP(16, " %s\n", "> getRelatorio2()");
    // One text value per letter "s", at most 24 of them; more than that is the operator's
    // to hear of, as any request that cannot go out.
    const int n = strV.size();
    if (qMax(n, strlValores.size()) > MAX_VALORES_RELATORIO) {
        SDEBUG_TCP(16, " getRelatorio2: %s %d\n", SDEBUG_TXT(QStringLiteral("relatório recusado: valores demais")),
                   static_cast<int>(qMax(n, strlValores.size())));
        recusarComando(solicitante, 124, RecusaValoresRelatorio);
        return;
    }
    if (strlValores.size() != n || strV.count(QLatin1Char('s')) != n) {
        SDEBUG_TCP(16, " getRelatorio2: %s \"%s\" %d\n",
                   SDEBUG_TXT(QStringLiteral("relatório recusado: letras e valores não conferem")),
                   SDEBUG_TXT(strV), static_cast<int>(strlValores.size()));
        return;
    }
    if (!podeEnviar(124, solicitante))
        return;
    const QString letrasContexto = strV + QStringLiteral("Usss");
    const QByteArray letras = (QStringLiteral("UUu") + letrasContexto).toLatin1();
    SDEBUG_TCP(16, " %s\n", letras.constData());

    const QByteArray marca = conf ? conf->codigoMarca.toLatin1() : QByteArray();
    const QByteArray idioma = QByteArray::number(RegiaoIdioma::instance()->getIdiomaRef().getIdEfetivo());
    const QByteArray fuso = conf ? conf->getTimeZone().id() : QByteArray();

    // The block is packed element by element: the count, the ids and type, the values,
    // then the empty 4-byte element, the brand look, the language and the zone.
    uint8_t* bloco = bufferRequisicao + 5;
    const size_t capacidade = TAM_MAX_QUADRO - 5;
    size_t pos = 1;
    auto anexar = [&](int escritos) {
        if (escritos < 0 || pos > capacidade)
            return false;
        pos += static_cast<size_t>(escritos);
        return true;
    };
    bool ok = anexar(montar_parametros("UUu", bloco + pos, capacidade - pos, {reloid, 0, veioid, 1, reltipo, 2},
                                       false));
    for (int i = 0; ok && i < n; ++i)
        ok = anexar(montar_parametros("s", bloco + pos, capacidade - pos,
                                      {strlValores.at(i).toLatin1(), 3 + i}, false));
    if (ok)
        ok = anexar(montar_parametros("Usss", bloco + pos, capacidade - pos,
                                      {0, 3 + n, marca, 4 + n, idioma, 5 + n, fuso, 6 + n}, false));
    if (!ok) {
        SDEBUG_TCP(16, " comando %u %s\n", 124u,
                   SDEBUG_TXT(QStringLiteral("recusado: os parâmetros não cabem no quadro")));
        recusarComando(solicitante, 124, RecusaTamanho);
        return;
    }
    bloco[0] = static_cast<uint8_t>(n + 7);
    QVariantList contexto;
    contexto << QVariant(reloid) << QVariant(veioid) << QVariant(letrasContexto) << QVariant(strlValores)
             << QVariant(static_cast<int32_t>(reltipo));
    enviarQuadroMontado(solicitante, 124, contexto, static_cast<int>(pos));
}

void tcpClient::getUltimaImagem(QObject* solicitante, uint32_t veioid, uint32_t id_imagem)
{
    SDEBUG_TCP(16, " %s\n", "> getUltimaImagem()");
    enviarComandoVeiculo(veioid, solicitante, 144, QVariant(veioid), "UU", {veioid, 0, id_imagem, 1});
}

void tcpClient::requisitarImagem(QObject* solicitante, uint32_t veioid, uint32_t idImagem, uint8_t nrImagens,
                                 uint8_t delay, uint8_t resolucao, uint8_t nrcamera, uint8_t envioImediato)
{
    SDEBUG_TCP(16, " %s\n", "> requisitarImagem()");
    // With an image id the count, delay and resolution go out as 1.
    if (idImagem != 0) {
        nrImagens = 1;
        delay = 1;
        resolucao = 1;
    }
    enviarComando(solicitante, 145, QVariant(veioid), "UUuuuuu",
                  {veioid, 0, idImagem, 1, nrImagens, 2, delay, 3, resolucao, 4, nrcamera, 5, envioImediato, 6});
}

void tcpClient::getListaPosImagem(QObject* solicitante, uint32_t veioid, QString dataInicial, QString dataFinal,
                                  uint32_t quantidade)
{
    SDEBUG_TCP(16, " %s\n", "> getListaPosImagem()");
    // The image report fills its list only for the vehicle it shows.
    enviarComando(solicitante, 163, QVariant(veioid), "UssU",
                  {veioid, 0, dataInicial.toLatin1(), 1, dataFinal.toLatin1(), 2, quantidade, 3});
}

int tcpClient::getMapaImagem(QObject* solicitante, double latitude, double longitude, uint64_t zoom, int width,
                             int height)
{
    SDEBUG_TCP(16, " %s\n", "> getMapaImagem()");
    const QString usuario = conf ? conf->getUsuario() : QString();
    return enviarComando(solicitante, 386, QVariant(), "ddLUUs",
                         {latitude, 0, longitude, 1, zoom, 2, width, 3, height, 4, usuario.toUtf8(), 5});
}
