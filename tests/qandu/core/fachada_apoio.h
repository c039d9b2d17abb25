#ifndef FACHADA_APOIO_H
#define FACHADA_APOIO_H

// A fresh client state with its cache per test, raw SQL on the cache to seed rows, break
// tables and make single rows fail, and a recorder of the data signals in emission order.

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtTest>

#include <initializer_list>
#include <memory>

#include "cache/dados.h"
#include "state/cliconf.h"

// One emitted data signal: its name and its argument.
struct sinalGravado
{
    QString nome;
    QVariant valor;
};

class fachadaFixture
{
public:
    std::unique_ptr<cliConf> conf;
    QList<sinalGravado> sinais;

    void iniciar()
    {
        sinais.clear();
        conf.reset(new cliConf);
        QCOMPARE(conf->iniciarBd(), QString());
        gravarSinais();
    }

    void terminar() { conf.reset(); }

    dados& bd() { return *conf->getBd(); }

    bool exec(const QString& sql, std::initializer_list<QVariant> valores = {})
    {
        QSqlQuery q(conf->getBd()->getDb());
        if (!q.prepare(sql)) {
            qWarning("%s | %s", qPrintable(q.lastError().text()), qPrintable(sql));
            return false;
        }
        for (const QVariant& v : valores)
            q.addBindValue(v);
        if (!q.exec()) {
            qWarning("%s | %s", qPrintable(q.lastError().text()), qPrintable(sql));
            return false;
        }
        return true;
    }

    int contar(const QString& sqlCount)
    {
        QSqlQuery q(conf->getBd()->getDb());
        if (!q.exec(sqlCount) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

    // Every later statement on the table fails.
    bool quebrar(const QString& tabela) { return exec(QStringLiteral("DROP TABLE ") + tabela); }

    // Inserts into the table fail for the rows that meet the condition (on NEW).
    bool falharInsercao(const QString& tabela, const QString& condicao)
    {
        return exec(QStringLiteral("CREATE TRIGGER falha_%1 BEFORE INSERT ON %1 WHEN %2 "
                                   "BEGIN SELECT RAISE(ABORT, 'linha recusada'); END")
                        .arg(tabela, condicao));
    }

    // A facade operation that takes no error text leaves this one behind.
    QString deixarErroPendente()
    {
        conf->limparTabela(QStringLiteral("tabela_inexistente"));
        return QStringLiteral("Erro ao limpar a tabela tabela_inexistente.");
    }

    QStringList nomesSinais() const
    {
        QStringList nomes;
        for (const sinalGravado& s : sinais)
            nomes << s.nome;
        return nomes;
    }

    static dadosVeiculo veiculo(uint32_t veioid, uint32_t clioid = 1, const QString& placa = QString())
    {
        dadosVeiculo v;
        v.veioid = veioid;
        v.veiclioid = clioid;
        v.veiplaca = placa.isEmpty() ? QStringLiteral("ABC%1").arg(veioid, 4, 10, QLatin1Char('0')) : placa;
        v.veiEquipModelo = 99;
        v.veiEquipClasse = 50;
        return v;
    }

    static dadosVeiculo_posicao posicao(uint32_t veioid, const QString& data = QStringLiteral("2024-05-01 10:00:00"),
                                        const QString& temperatura1 = QStringLiteral("21"))
    {
        dadosVeiculo_posicao p;
        p.veipveioid = veioid;
        p.veipdata = data;
        p.veipvelocidade = 60;
        p.veiplatitude = -23.5;
        p.veiplongitude = -46.6;
        p.veipmunicipio = QStringLiteral("São Paulo");
        p.veiptemperatura1 = temperatura1;
        return p;
    }

    static dadosOcorrencia ocorrencia(uint64_t ocooid, uint32_t veioid, const QString& tipo = QStringLiteral("Pânico"),
                                      uint32_t eveoid = 0)
    {
        return dadosOcorrencia(ocooid, veioid, tipo, QStringLiteral("evento"), QStringLiteral("acao"),
                               QStringLiteral("2024-05-01 10:00:%1").arg(ocooid % 60, 2, 10, QLatin1Char('0')),
                               QString(), QString(), eveoid, QString(), QString(), 0);
    }

private:
    void gravar(const QString& nome, const QVariant& valor) { sinais.append({nome, valor}); }

    void gravarSinais()
    {
        cliConf* c = conf.get();
        QObject::connect(c, &cliConf::sigInsVeiculo, [this](dadosVeiculo& v) {
            gravar(QStringLiteral("sigInsVeiculo"), QVariant::fromValue(v));
        });
        QObject::connect(c, &cliConf::sigInsVeiculo_posicao, [this](dadosVeiculo_posicao p) {
            gravar(QStringLiteral("sigInsVeiculo_posicao"), QVariant::fromValue(p));
        });
        QObject::connect(c, &cliConf::insVeiculo_posicao_carga_inicial, [this](QList<dadosVeiculo_posicao>& l) {
            gravar(QStringLiteral("insVeiculo_posicao_carga_inicial"), l.size());
        });
        QObject::connect(c, &cliConf::sigInsOcorrencia, [this](dadosOcorrencia o) {
            gravar(QStringLiteral("sigInsOcorrencia"), QVariant::fromValue(o));
        });
        QObject::connect(c, &cliConf::sigInsOcorrenciasCargaInicial, [this](QList<dadosOcorrencia> l) {
            gravar(QStringLiteral("sigInsOcorrenciasCargaInicial"), l.size());
        });
        QObject::connect(c, &cliConf::removerVeiculo, [this](uint32_t id) {
            gravar(QStringLiteral("removerVeiculo"), id);
        });
        QObject::connect(c, &cliConf::removerOcorrencia, [this](dadosOcorrencia& o) {
            gravar(QStringLiteral("removerOcorrencia"), QVariant::fromValue(o));
        });
        QObject::connect(c, &cliConf::atualizarOcorrencia, [this](dadosOcorrencia& o) {
            gravar(QStringLiteral("atualizarOcorrencia"), QVariant::fromValue(o));
        });
        QObject::connect(c, &cliConf::removerPontoReferencia, [this](uint32_t id) {
            gravar(QStringLiteral("removerPontoReferencia"), id);
        });
        QObject::connect(c, QOverload<dadosAreaYmr&>::of(&cliConf::insAreaYmr), [this](dadosAreaYmr& a) {
            gravar(QStringLiteral("insAreaYmr"), QVariant::fromValue(a));
        });
        QObject::connect(c, &cliConf::removerAreaYmr, [this](uint32_t id) {
            gravar(QStringLiteral("removerAreaYmr"), id);
        });
        QObject::connect(c, QOverload<dadosAreaCircular&>::of(&cliConf::insAreaCircular),
                         [this](dadosAreaCircular& a) {
                             gravar(QStringLiteral("insAreaCircular"), QVariant::fromValue(a));
                         });
    }
};

#endif // FACHADA_APOIO_H
