// Disconnection record: one line written when a login ends by a failure or a logoff,
// sent to the service at the end of the next login chain.
#include "mainwindow/frmmain.h"

#include <QDateTime>
#include <QFile>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"

namespace {
constexpr int CAMPOS_REGISTRO = 7;
constexpr qint64 TAMANHO_LINHA = 511;
} // namespace

// The login name becomes a plain file name in the current directory: any character
// that could name another directory or file is replaced.
QString frmMain::arquivoLogDesconexao() const
{
    QString nome = conf->getLogin();
    for (QChar& c : nome) {
        const ushort u = c.unicode();
        const bool permitido = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.'
                               || u == '_' || u == '-';
        if (!permitido)
            c = QLatin1Char('_');
    }
    return nome + QStringLiteral(".log");
}

void frmMain::criarArquivoLogDesconexao()
{
    SDEBUG(1, " %s\n", "criarArquivoLogDesconexao()");
    if (!conf->getEnviarLogConexao() || entradaDesconexaoPendente)
        return;
    const QString linha = conf->getUsuario() + QLatin1Char('|') + conf->getLogin() + QLatin1Char('|')
                          + QString::number(tcpPrincipal->getUltimoComando()) + QLatin1Char('|')
                          + QString::number(tcpEvento->getUltimoComando()) + QLatin1Char('|')
                          + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")) + QLatin1Char('|')
                          + QString::number(static_cast<uint32_t>(motivoDesconexao)) + QLatin1Char('|') + ipLocal;
    motivoDesconexao = 0;
    QFile arquivo(arquivoLogDesconexao());
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const QByteArray bytes = linha.toLatin1();
    const bool escrito = arquivo.write(bytes) == bytes.size();
    arquivo.close();
    // Pending only when the record is on disk.
    entradaDesconexaoPendente = escrito;
}

void frmMain::enviarLogDesconexao()
{
    SDEBUG(1, " %s\n", "enviarLogDesconexao()");
    if (!conf->getEnviarLogConexao())
        return;
    // A chain that ended in error has no connection left: the record waits on disk.
    if (tcpPrincipal->state() != QAbstractSocket::ConnectedState)
        return;
    QFile arquivo(arquivoLogDesconexao());
    QString linha;
    if (arquivo.open(QIODevice::ReadOnly))
        linha = QString::fromLatin1(arquivo.readLine(TAMANHO_LINHA)).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    arquivo.close();
    entradaDesconexaoPendente = false;
    const QStringList campos = linha.split(QLatin1Char('|'));
    // Only a whole record goes out, and only once.
    if (campos.size() != CAMPOS_REGISTRO)
        return;
    const uint32_t comando = campos.at(2).toUInt();
    const uint32_t evento = campos.at(3).toUInt();
    const uint32_t motivo = campos.at(5).toUInt();
    emit logDesconexao(this, campos.at(0), campos.at(1), comando, evento, campos.at(4), static_cast<uint8_t>(motivo),
                       campos.at(6));
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        arquivo.close();
}
