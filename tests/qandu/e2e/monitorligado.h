#ifndef E2E_MONITORLIGADO_H
#define E2E_MONITORLIGADO_H

// The monitor table wired to a login's client side as the main window wires it, and the
// rows of the login profiles written under a folder.

#include <QDir>
#include <QFile>
#include <QStringList>

#include "estacao.h"
#include "monitor/tabelamonitor.h"

inline void ligarMonitor(Estacao& e, tabelaMonitor& tabela)
{
    QObject::connect(&e.conf, &cliConf::sigInsVeiculo, &tabela, &tabelaMonitor::insVeiculo);
    QObject::connect(&e.conf, &cliConf::sigInsVeiculo_posicao, &tabela, &tabelaMonitor::insVeiculo_posicao);
    QObject::connect(&e.conf, &cliConf::removerVeiculo, &tabela, &tabelaMonitor::removerVeiculo);
    QObject::connect(&e.conf, &cliConf::insVeiculo_posicao_carga_inicial, &tabela,
                     &tabelaMonitor::insVeiculo_posicao_carga_inicial);
    QObject::connect(&e.conf, &cliConf::disableUpdateGrid, &tabela, &tabelaMonitor::disableUpdateGrid);
    QObject::connect(&e.conf, &cliConf::enableUpdateGrid, &tabela, &tabelaMonitor::enableUpdateGrid);
    QObject::connect(&e.conf, &cliConf::sigInsOcorrencia, &tabela, &tabelaMonitor::insOcorrencia);
    QObject::connect(&e.conf, &cliConf::sigInsOcorrenciasCargaInicial, &tabela,
                     &tabelaMonitor::insOcorrenciasCargaInicial);
    for (auto sinal : {&cliConf::atualizarOcorrencia, &cliConf::removerOcorrencia})
        QObject::connect(&e.conf, sinal, &tabela, &tabelaMonitor::atualizarOcorrencia);
    QObject::connect(&e.cmd, &comandos::getMotoristasOk, &e.conf, &cliConf::getMotoristasOk);
    QObject::connect(&tabela, &tabelaMonitor::getPontoReferencia, &e.principal, &tcpClient::getPontoReferencia);
    QObject::connect(&e.principal, &tcpClient::disableUpdateGrid, &tabela, &tabelaMonitor::disableUpdateGrid);
    QObject::connect(&e.cmd, &comandos::enableUpdateGrid, &tabela, &tabelaMonitor::enableUpdateGrid);
}

// A profile row: its name, detail text and count.
struct LinhaPerfil
{
    QString nome;
    QString detalhe;
    qint64 contagem = -1;
};

// The rows of that name in every profile file of the folder.
inline QList<LinhaPerfil> linhasPerfil(const QString& pasta, const QString& nome)
{
    QList<LinhaPerfil> linhas;
    const QString chave = QLatin1Char('"') + nome + QLatin1Char('"');
    for (const QFileInfo& arquivo : QDir(pasta).entryInfoList({QStringLiteral("*.csv")}, QDir::Files)) {
        QFile f(arquivo.absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& bruta : f.readAll().split('\n')) {
            const QString l = QString::fromUtf8(bruta);
            if (!l.contains(chave))
                continue;
            // wall,elapsed,delta,"name","detail",count,... (details hold no commas)
            const QStringList campos = l.split(QLatin1Char(','));
            if (campos.size() < 6)
                continue;
            auto semAspas = [](QString t) { return t.remove(QLatin1Char('"')); };
            linhas.append({semAspas(campos.at(3)), semAspas(campos.at(4)), campos.at(5).toLongLong()});
        }
    }
    return linhas;
}

#endif // E2E_MONITORLIGADO_H
