// Image report: one position of the list as a record and a table row, and the panel of
// the selected position.
#include "reports/frmrelatorioimagens.h"

#include <QDateTime>
#include <QDomElement>
#include <QTableWidgetItem>

#include "state/cliconf.h"
#include "core/dadosatuador.h"
#include "core/funcoes.h"
#include "widgets/sinformacoesimagens.h"

namespace {

QString valor(const QDomElement& linha, const QString& elemento, const QString& atributo = QStringLiteral("val"))
{
    return linha.firstChildElement(elemento).attribute(atributo);
}

// The first child, whatever its name, then its siblings of the given name.
QStringList ativosDe(const QDomElement& linha, const QString& grupo, const QString& irmao)
{
    QStringList valores;
    QDomElement e = linha.firstChildElement(grupo).firstChildElement();
    if (e.isNull())
        return valores;
    valores << e.attribute(QStringLiteral("val"));
    for (e = e.nextSiblingElement(irmao); !e.isNull(); e = e.nextSiblingElement(irmao))
        valores << e.attribute(QStringLiteral("val"));
    return valores;
}

} // namespace

SInformacoesImagens* frmRelatorioImagens::lerLinha(const QDomElement& linha)
{
    const QString data = QDateTime::fromString(valor(linha, QStringLiteral("data")), QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                             .toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    const QString ponto = QStringLiteral("ponto_ref");
    const QStringList dados{data,
                            valor(linha, QStringLiteral("ignicao")),
                            valor(linha, QStringLiteral("velocidade")),
                            valor(linha, QStringLiteral("uf")),
                            valor(linha, QStringLiteral("cidade")),
                            valor(linha, ponto, QStringLiteral("id")),
                            valor(linha, ponto, QStringLiteral("distancia")),
                            valor(linha, ponto, QStringLiteral("angulo"))};
    return new SInformacoesImagens(this, data, valor(linha, QStringLiteral("imagemref")).toUInt(),
                                   valor(linha, QStringLiteral("imagemok")).toInt() == 1 ? 1 : 0,
                                   uint8_t(valor(linha, QStringLiteral("resolucao")).toUInt()),
                                   uint8_t(valor(linha, QStringLiteral("cameras")).toUInt()),
                                   ativosDe(linha, QStringLiteral("entradas"), QStringLiteral("entrada")),
                                   ativosDe(linha, QStringLiteral("saidas"), QStringLiteral("saida")), dados);
}

void frmRelatorioImagens::adicionarLinha(const SInformacoesImagens* registro)
{
    const int linha = tblwArquivos->rowCount();
    tblwArquivos->insertRow(linha);
    tblwArquivos->setItem(linha, 0, new QTableWidgetItem(registro->getDados().value(0)));
    const QString icone = registro->getImagemOk() == 1 ? QStringLiteral(":/main/imagens/imgok.png")
                                                       : QStringLiteral(":/main/imagens/imgnok.png");
    auto* imagem = new QTableWidgetItem(QString());
    imagem->setIcon(QIcon(icone));
    imagem->setData(Qt::UserRole, icone);
    tblwArquivos->setItem(linha, 1, imagem);
    QString sensores;
    for (const QString& e : registro->getEntradas())
        if (e.toInt() > 0)
            sensores += traduz(uint16_t(e.toInt())) + QStringLiteral("; ");
    tblwArquivos->setItem(linha, 2, new QTableWidgetItem(sensores));
}

QString frmRelatorioImagens::traduz(uint16_t id)
{
    return conf->getAtuador(id).getAtudescricao();
}

QString frmRelatorioImagens::textoReferencia(const QStringList& dados, const QString& nome)
{
    return QString::number(dados.value(6).toInt() / 1000.0, 'f', 2) + QStringLiteral(" km ")
           + direcaoPorGraus(uint32_t(dados.value(7).toInt())) + QStringLiteral(" de ") + nome;
}

QString frmRelatorioImagens::ativos(const QStringList& lista)
{
    if (lista.isEmpty())
        return QString();
    QString texto = QStringLiteral("<b>");
    for (const QString& e : lista) {
        texto += QLatin1Char(' ');
        const uint8_t id = uint8_t(e.toUInt());
        if (id != 0)
            texto += traduz(id) + QLatin1Char(';');
    }
    return texto + QStringLiteral("</b>");
}

void frmRelatorioImagens::montarHtml(const QStringList& entradas, const QStringList& saidas, const QStringList& dados,
                                     const QString& referencia)
{
    veiculo = conf->getVeiculo(veioid);
    auto lista = [this](std::initializer_list<uint8_t> ids) {
        QString texto;
        for (uint8_t id : ids)
            if (id != 0)
                texto += traduz(id) + QStringLiteral(" / ");
        return texto;
    };
    QString acessorios = lista({veiculo.getVeiserial0(), veiculo.getVeiserial1()});
    if (veiculo.getVeisatelital() != 0)
        acessorios += tr("Satelital / ");
    if (veiculo.getVeicameras() != 0)
        acessorios += tr("Cameras / ");
    const QString sensores =
        lista({veiculo.getVeisensor1(), veiculo.getVeisensor2(), veiculo.getVeisensor3(), veiculo.getVeisensor4(),
               veiculo.getVeisensor5(), veiculo.getVeisensor6(), veiculo.getVeisensor7(), veiculo.getVeisensor8(),
               veiculo.getVeisensor9(), veiculo.getVeisensor10(), veiculo.getVeisensor11(), veiculo.getVeisensor12()});
    const QString atuadores = lista({veiculo.getVeiatuador1(), veiculo.getVeiatuador2(), veiculo.getVeiatuador3(),
                                     veiculo.getVeiatuador4(), veiculo.getVeiatuador5(), veiculo.getVeiatuador6()});
    QString html = tr("<table>  <tr> <td><b>ACESSÓRIOS: </b></td><td>") + acessorios
                   + tr("</td></tr> <tr><td><b>SENSORES: </b></td><td>") + sensores
                   + tr("</td></tr> <tr><td><b>ATUADORES</b></td><td>") + atuadores
                   + QStringLiteral("</td></tr> </table>");
    const QString celulaTitulo = QStringLiteral("<td style='background:black; color:#ffffff'>");
    html += QStringLiteral("<table><tr>") + celulaTitulo + tr("Data Posição");
    for (const char* titulo : {QT_TR_NOOP("Sensores Ativados"), QT_TR_NOOP("Atuadores Ativados"),
                               QT_TR_NOOP("Ignição"), QT_TR_NOOP("Velocidade"), QT_TR_NOOP("UF"),
                               QT_TR_NOOP("Cidade"), QT_TR_NOOP("Ponto de Referencia")})
        html += QStringLiteral("</td> ") + celulaTitulo + tr(titulo);
    html += QStringLiteral("</td></tr><tr><td> ");
    const QString separador = QStringLiteral("</td> <td>");
    html += dados.value(0) + separador + ativos(entradas) + separador + ativos(saidas) + separador
            + (dados.value(1).toInt() != 0 ? tr("SIM") : tr("NÃO")) + separador
            + dados.value(2) + separador + dados.value(3) + separador + dados.value(4) + separador + referencia
            + QStringLiteral("</td></tr>");
    html += QStringLiteral("</table>");
    htmlPainel = html;
    tedtInformacao->setHtml(html);
}
