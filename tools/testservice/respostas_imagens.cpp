// Answers of the image report (list, image, request to the vehicle, point name) and of the
// operator's password change.
#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QRegularExpression>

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

} // namespace

void ServicoTeste::setListaImagens(const QByteArray& texto)
{
    m_listaImagens = texto;
    m_listaImagensDefinida = true;
}

QList<Resposta> ServicoTeste::respostaImagens(const Quadro& q)
{
    switch (q.codigo) {
    case 112: {
        const auto nome = m_nomesPontos.constFind(q.bloco.lerU32(0));
        if (nome == m_nomesPontos.constEnd())
            return {};
        return {Resposta::ack(Bloco().texto(*nome))};
    }
    case 163:
        if (!m_listaImagensDefinida)
            return {};
        return {Resposta::bruto(quadroAck(163, q.ticket, Bloco().u32(quint32(m_listaImagens.size())))
                                + m_listaImagens)};
    case 144: {
        if (!m_listaImagensDefinida)
            return {};
        const quint32 id = q.bloco.lerU32(1);
        const QByteArray png = pngGerado(id);
        return {Resposta::bruto(quadroAck(144, q.ticket,
                                          Bloco().textoUtf8(dataDaImagem(m_listaImagens, id)).u32(quint32(png.size())))
                                + png)};
    }
    case 145:
        if (!m_listaImagensDefinida)
            return {};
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
