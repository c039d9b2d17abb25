#include "link/proxycrypto.h"

#include <QByteArray>
#include <QDebug>

#include <sodium.h>

#include "platform/protecaodados.h"

namespace ProxyCrypto {

namespace {

void avisar(const char* texto, const ProtecaoDados::Falha& falha)
{
    qWarning().noquote() << texto << falha.codigo << QStringLiteral("(%1)").arg(falha.motivo);
}

void apagar(QByteArray& bytes)
{
    if (!bytes.isEmpty())
        sodium_memzero(bytes.data(), static_cast<size_t>(bytes.size()));
}

} // namespace

QString criptografarSenha(const QString& senha)
{
    if (senha.isEmpty())
        return QString();
    QByteArray claro = senha.toUtf8();
    QByteArray protegido;
    ProtecaoDados::Falha falha;
    const bool ok = ProtecaoDados::proteger(claro, &protegido, &falha);
    apagar(claro);
    if (!ok) {
        avisar("[ProxyCrypto] Falha ao criptografar senha do proxy (DPAPI), erro:", falha);
        return QString();
    }
    return QString::fromLatin1(protegido.toBase64());
}

QString descriptografarSenha(const QString& senhaEnc)
{
    if (senhaEnc.isEmpty())
        return QString();
    const QByteArray protegido = QByteArray::fromBase64(senhaEnc.toLatin1());
    if (protegido.isEmpty())
        return QString();
    QByteArray claro;
    ProtecaoDados::Falha falha;
    if (!ProtecaoDados::desproteger(protegido, &claro, &falha)) {
        avisar("[ProxyCrypto] Falha ao descriptografar senha do proxy (DPAPI), erro:", falha);
        return QString();
    }
    const QString senha = QString::fromUtf8(claro);
    apagar(claro);
    return senha;
}

} // namespace ProxyCrypto
