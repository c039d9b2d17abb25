// Answers of the image report (list, image, request to the vehicle, point name) and of the
// operator's password change.
#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QRegularExpression>

#include "frota.h"
#include "testservice.h"

namespace testservice {

namespace {

QByteArray pngGerado(quint32 id)
{
    QImage imagem(ServicoTeste::LARGURA_IMAGEM, ServicoTeste::ALTURA_IMAGEM, QImage::Format_RGB32);
    imagem.fill(QColor::fromRgb(QRgb(0xFF000000u | (id * 2654435761u & 0xFFFFFFu))));
    QByteArray png;
    QBuffer saida(&png);
    saida.open(QIODevice::WriteOnly);
    imagem.save(&saida, "PNG");
    return png;
}

// Date of the list's position whose image is this one, as the client shows it.
QString dataDaImagem(const QByteArray& lista, quint32 id)
{
    const QString texto = QString::fromLatin1(lista);
    const QRegularExpression linha(QStringLiteral("<linha>(.*?)</linha>"),
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression ref(QStringLiteral("<imagemref\\s+val=\"(\\d+)\""));
    const QRegularExpression data(QStringLiteral("<data\\s+val=\"([^\"]*)\""));
    for (auto it = linha.globalMatch(texto); it.hasNext();) {
        const QString corpo = it.next().captured(1);
        if (ref.match(corpo).captured(1).toUInt() != id)
            continue;
        return QDateTime::fromString(data.match(corpo).captured(1), QStringLiteral("yyyy-MM-dd hh:mm:ss"))
            .toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    return QString();
}

// A point no login caches: the image report asks its name (112).
const quint32 PONTO_AMOSTRA = 990001;

// The command fleet's camera list: three positions spread over the asked period (at most the
// quantity asked), the second near PONTO_AMOSTRA, the third's image still on the vehicle.
QByteArray listaAmostra(const Frota& frota, quint32 veioid, const QString& inicio, const QString& fim,
                        quint32 quantidade)
{
    const QString formato = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    const QDateTime de = QDateTime::fromString(inicio, formato);
    const QDateTime ate = QDateTime::fromString(fim, formato);
    const quint32 pontoConhecido = frota.pontos.isEmpty() ? 0 : frota.pontos.first().poreoid;
    const struct
    {
        quint32 ponto;
        int imagemOk;
        const char* cidade;
        quint16 sensor;
    } LINHAS[] = {{pontoConhecido, 1, "Campinas", 0},
                  {PONTO_AMOSTRA, 1, "Jundiaí", frota.atuadores.value(3).atuoid},
                  {pontoConhecido, 0, "Campinas", 0}};
    QStringList linhas;
    const qint64 passo = de.isValid() && ate.isValid() ? de.secsTo(ate) / 4 : 0;
    for (int i = 0; i < 3 && passo > 0 && quint32(linhas.size()) < quantidade; ++i)
        linhas << QStringLiteral("<linha><data val=\"%1\"/><ignicao val=\"1\"/><velocidade val=\"%2\"/>"
                                 "<uf val=\"SP\"/><cidade val=\"%3\"/><ponto_ref id=\"%4\" distancia=\"%5\" "
                                 "angulo=\"%6\"/>%7<resolucao val=\"1\"/><cameras val=\"%8\"/>"
                                 "<imagemok val=\"%9\"/><imagemref val=\"%10\"/></linha>")
                      .arg(ate.addSecs(-passo * (3 - i)).toString(formato))
                      .arg(40 + 15 * i)
                      .arg(QString::fromUtf8(LINHAS[i].cidade))
                      .arg(LINHAS[i].ponto)
                      .arg(1200 + 700 * i)
                      .arg(45 * (i + 1))
                      .arg(LINHAS[i].sensor ? QStringLiteral("<entradas><entrada val=\"%1\"/></entradas>")
                                                  .arg(LINHAS[i].sensor)
                                            : QString())
                      .arg(i + 1)
                      .arg(LINHAS[i].imagemOk)
                      .arg(veioid * 10 + quint32(i));
    return (QStringLiteral("<lista><qtde val=\"%1\"/>").arg(linhas.size()) + linhas.join(QString())
            + QStringLiteral("</lista>"))
        .toLatin1();
}

} // namespace

void ServicoTeste::setListaImagens(const QByteArray& texto)
{
    m_listaImagens = texto;
    m_listaImagensDefinida = true;
}

QList<Resposta> ServicoTeste::respostaImagens(const Quadro& q)
{
    // Without a scripted list the command fleet's sample answers.
    const bool amostra = !m_listaImagensDefinida && m_opcoes.frotaComandos;
    const QByteArray& lista = amostra ? m_listaAmostra : m_listaImagens;
    if (q.codigo == 112) {
        const quint32 ponto = q.bloco.lerU32(0);
        const auto nome = m_nomesPontos.constFind(ponto);
        if (nome != m_nomesPontos.constEnd())
            return {Resposta::ack(Bloco().texto(*nome))};
        if (amostra && ponto == PONTO_AMOSTRA)
            return {Resposta::ack(Bloco().texto(QStringLiteral("Posto Serra Azul")))};
        return {};
    }
    if (!m_listaImagensDefinida && !amostra)
        return {};
    switch (q.codigo) {
    case 163:
        if (amostra)
            m_listaAmostra = listaAmostra(frota(), q.bloco.lerU32(0), q.bloco.lerTexto(1), q.bloco.lerTexto(2),
                                          q.bloco.lerU32(3));
        return {Resposta::bruto(quadroAck(163, q.ticket, Bloco().u32(quint32(lista.size()))) + lista)};
    case 144: {
        const quint32 id = q.bloco.lerU32(1);
        const QByteArray png = pngGerado(id);
        return {Resposta::bruto(quadroAck(144, q.ticket,
                                          Bloco().textoUtf8(dataDaImagem(lista, id)).u32(quint32(png.size())))
                                + png)};
    }
    case 145:
        return {Resposta::ack(Bloco().u8(m_respostaRequisicaoImagem).u32(q.bloco.lerU32(1)))};
    default:
        return {};
    }
}

QList<Resposta> ServicoTeste::respostaAlterarSenha(const Quadro& q)
{
    if (q.codigo != 60 || q.tipoConexao != TipoConexao::Principal)
        return {};
    if (q.bloco.lerTexto(0) != m_opcoes.senha)
        return {Resposta::nack(QStringLiteral("Senha atual incorreta."))};
    m_opcoes.senha = q.bloco.lerTexto(1);
    return {Resposta::ack()};
}

} // namespace testservice
