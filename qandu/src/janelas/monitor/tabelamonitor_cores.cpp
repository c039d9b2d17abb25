// Row colours of the monitor table: open occurrences and stale positions.
#include <QColor>
#include <QDateTime>
#include <QTimeZone>

#include "state/cliconf.h"
#include "core/funcoes.h"
#include "monitor/modelomonitor.h"
#include "monitor/tabelamonitor.h"

int lerDigitos(const QString& texto, int inicio, int quantidade, bool* ok)
{
    int valor = 0;
    for (int k = inicio; k < inicio + quantidade; ++k) {
        const QChar c = k < texto.size() ? texto.at(k) : QChar();
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            if (ok)
                *ok = false;
            return 0;
        }
        valor = valor * 10 + (c.unicode() - '0');
    }
    return valor;
}

int64_t msecsDataHoraRapido(const QString& texto, const QTimeZone& fuso)
{
    if (texto.size() >= 19 && texto.at(4) == QLatin1Char('-') && texto.at(7) == QLatin1Char('-') &&
        texto.at(10) == QLatin1Char(' ') && texto.at(13) == QLatin1Char(':') && texto.at(16) == QLatin1Char(':')) {
        bool ok = true;
        const int ano = lerDigitos(texto, 0, 4, &ok), mes = lerDigitos(texto, 5, 2, &ok);
        const int dia = lerDigitos(texto, 8, 2, &ok), hora = lerDigitos(texto, 11, 2, &ok);
        const int minuto = lerDigitos(texto, 14, 2, &ok), segundo = lerDigitos(texto, 17, 2, &ok);
        const QDate data(ano, mes, dia);
        const QTime tempo(hora, minuto, segundo, 0);
        if (ok && data.isValid() && tempo.isValid()) {
            int64_t instante = QDateTime(data, tempo, Qt::UTC).toMSecsSinceEpoch();
            const int o1 = offsetDoFuso(fuso, QDateTime::fromMSecsSinceEpoch(instante, Qt::UTC));
            instante -= int64_t(o1) * 1000;
            const int o2 = offsetDoFuso(fuso, QDateTime::fromMSecsSinceEpoch(instante, Qt::UTC));
            if (o2 != o1)
                instante -= int64_t(o2 - o1) * 1000;
            return instante;
        }
    }
    return msecsDeDataHora(texto, QStringLiteral("yyyy-MM-dd HH:mm:ss"), fuso);
}

void tabelaMonitor::aplicarFundoItem(CelulaMonitor* i, const QBrush& fundo)
{
    if (i && i->background() != fundo)
        i->setBackground(fundo);
}

void tabelaMonitor::aplicarFundoLinha(int linha, const QBrush& fundo)
{
    if (linha < 0 || linha >= rowCount())
        return;
    modelo->setFundoLinha(linha, fundo);
    modelo->linhaAlterada(linha);
}

// One brush per colour, shared by the rows that show it.
const QBrush& tabelaMonitor::pincelSolido(const QColor& cor) const
{
    auto it = pinceis.constFind(cor.rgba());
    if (it == pinceis.constEnd())
        it = pinceis.insert(cor.rgba(), QBrush(cor, Qt::SolidPattern));
    return it.value();
}

QBrush tabelaMonitor::fundoDaLinha(int linha, int64_t limite, const QTimeZone& fuso) const
{
    const CelulaMonitor* alertas = item(linha, colunas[COL_ALERTAS]);
    if (alertas && alertas->text().toUInt() != 0)
        return pincelSolido(QColor(QRgb(conf->getCorOcorrencia())));
    const CelulaMonitor* data = item(linha, colunas[COL_DATA_POSICAO]);
    if (msecsDataHoraRapido(data->text(), fuso) < limite)
        return pincelSolido(QColor(QRgb(conf->getCorSemSinal())));
    return QBrush();
}

void tabelaMonitor::repintarTabela()
{
    if (!conf)
        return;
    if (conf->isLoginAdministrador()) {
        repintarTabelaModoAdministrador();
        return;
    }
    const int64_t limite = agoraMsecsEpoch() - int64_t(conf->getTempoAnaliseSemSinal()) * 60 * 1000;
    const QBrush ocorrencia = pincelSolido(QColor(QRgb(conf->getCorOcorrencia())));
    const QBrush semSinal = pincelSolido(QColor(QRgb(conf->getCorSemSinal())));
    const QBrush nenhum;
    const QTimeZone fuso = conf->getTimeZone();
    // Rows nothing has read yet take their colour when first read, as they stand now.
    RegraFundo regra;
    regra.limite = limite;
    regra.fuso = fuso;
    regra.ocorrencia = ocorrencia;
    regra.semSinal = semSinal;
    regrasFundo.append(regra);
    if (adiarFundos(LinhaPendente::FUNDO_REGRA, QBrush(), regrasFundo.size() - 1)) {
        viewport()->update();
        return;
    }
    modelo->iniciarLote();
    const int cAlertas = colunas[COL_ALERTAS], cData = colunas[COL_DATA_POSICAO];
    for (int r = 0; r < rowCount(); ++r) {
        if (pendenteNova(veioidDaLinha(r)))
            continue;
        const CelulaMonitor* data = item(r, cData);
        if (!data)
            continue;
        const CelulaMonitor* alertas = item(r, cAlertas);
        if (alertas && alertas->text().toUInt() != 0)
            aplicarFundoLinha(r, ocorrencia);
        else if (msecsDataHoraRapido(data->text(), fuso) < limite)
            aplicarFundoLinha(r, semSinal);
        else
            aplicarFundoLinha(r, nenhum);
    }
    modelo->terminarLote();
    viewport()->update();
}

void tabelaMonitor::repintarTabelaModoAdministrador()
{
    const QBrush vermelho(Qt::red, Qt::SolidPattern);
    if (adiarFundos(LinhaPendente::FUNDO_FIXO, vermelho, -1)) {
        viewport()->update();
        return;
    }
    modelo->iniciarLote();
    for (int r = 0; r < rowCount(); ++r)
        if (!pendenteNova(veioidDaLinha(r)))
            aplicarFundoLinha(r, vermelho);
    modelo->terminarLote();
    viewport()->update();
}

void tabelaMonitor::repintarLinha(int linha)
{
    if (!conf || linha < 0 || linha >= rowCount())
        return;
    if (conf->isLoginAdministrador()) {
        aplicarFundoLinha(linha, QBrush(Qt::red, Qt::SolidPattern));
        return;
    }
    if (!item(linha, colunas[COL_DATA_POSICAO]))
        return;
    const int64_t limite = agoraMsecsEpoch() - int64_t(conf->getTempoAnaliseSemSinal()) * 60 * 1000;
    aplicarFundoLinha(linha, fundoDaLinha(linha, limite, conf->getTimeZone()));
}

void tabelaMonitor::colorirPorContagem(int linha, int n)
{
    if (n > 1 || !conf)
        return;
    if (n == 1)
        aplicarFundoLinha(linha, pincelSolido(QColor(QRgb(conf->getCorOcorrencia()))));
    else
        aplicarFundoLinha(linha, pincelSolido(QColor(Qt::transparent)));
}
