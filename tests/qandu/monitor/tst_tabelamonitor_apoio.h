// Records and a small fixture for the monitor table tests.
#ifndef TST_TABELAMONITOR_APOIO_H
#define TST_TABELAMONITOR_APOIO_H

#include <QDateTime>
#include <QLineEdit>
#include <QStringList>
#include <QTimeZone>

#include "state/cliconf.h"
#include "monitor/tabelamonitor.h"

struct Pos
{
    uint32_t veioid = 0;
    QString data;
    uint8_t velocidade = 50;
    uint8_t ignicao = 1;
    uint8_t bloqueio = 0;
    double latitude = -23.5;
    double longitude = -46.6;
    uint16_t numero = 10;
    uint8_t satelite = 1;
    uint8_t memoria = 0;
    QString hodometro = QStringLiteral("1234.56");
    uint32_t horimetro = 125;
    QString rpm = QStringLiteral("1500");
    QString temp1 = QStringLiteral(" 23.5 ");
    int32_t pontoCod = 0;
    uint32_t pontoDist = 0;
    uint16_t pontoGraus = 0;
    uint32_t motorista = 0;
    QString gps2 = QStringLiteral("1");
    QString bateria2 = QStringLiteral("12.6");
    double tempDig1 = 21.456;
    double umidDig1 = 55.26;
    QString municipio = QStringLiteral("Campinas");

    dadosVeiculo_posicao registro() const
    {
        return dadosVeiculo_posicao(veioid, data, velocidade, ignicao, bloqueio, 0, latitude, longitude,
                                    QStringLiteral("Brasil"), QStringLiteral("SP"), municipio,
                                    QStringLiteral("Rua A"), QStringLiteral("Centro"), numero, satelite, memoria,
                                    QStringLiteral("Base"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    0, 0, 1, hodometro, horimetro, rpm, temp1, QStringLiteral("-125"),
                                    QString(), pontoCod, pontoDist, pontoGraus, motorista, gps2, bateria2, tempDig1,
                                    -125.0, 200.0, umidDig1, -125.0, 100.0);
    }
};

inline dadosVeiculo veiculo(uint32_t id, uint32_t cliente, const QString& placa, uint8_t operacao = 0)
{
    return dadosVeiculo(id, cliente, placa, QStringLiteral("Modelo X"), QStringLiteral("Branco"), QString(), 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, operacao,
                        QStringLiteral("Rota 1"), QStringLiteral("n1"), QStringLiteral("n2"),
                        QStringLiteral("d1"), QStringLiteral("d2"), QStringLiteral("Frota A"),
                        QStringLiteral("Grupo B"), 0, 0, 0, 0, 0, QStringLiteral("2024-01-01 00:00:00"), 0, 0);
}

inline dadosOcorrencia ocorrencia(uint64_t id, uint32_t veioid, uint32_t tipo, const QString& quando,
                                  const QString& conf = QString(), const QString& video = QString(),
                                  uint32_t status = 0)
{
    return dadosOcorrencia(id, veioid, conf, QStringLiteral("evento"), QString(), quando, QString(), QString(), tipo,
                           QString(), video, status);
}

// The service's time of a moment some minutes ago.
inline QString servicoHaMinutos(int minutos)
{
    return QDateTime::currentDateTimeUtc()
        .addSecs(-60 * minutos)
        .toTimeZone(QTimeZone("America/Sao_Paulo"))
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

struct Fixture
{
    Fixture()
    {
        conf.iniciarBd();
        for (int i = 0; i < tabelaMonitor::TOTAL_COLUNAS; ++i)
            edits.append(new QLineEdit);
        tabela = new tabelaMonitor(nullptr, &conf, &edits);
        conf.insCliente(12, QStringLiteral("Cliente Doze"), QString(), QString());
    }
    ~Fixture()
    {
        delete tabela;
        qDeleteAll(edits);
    }
    // A vehicle stored and shown.
    void novo(uint32_t id, const QString& placa, uint32_t cliente = 12)
    {
        dadosVeiculo v = veiculo(id, cliente, placa);
        conf.insVeiculo(v);
        tabela->insVeiculo(v);
    }
    void posicao(const Pos& p)
    {
        conf.insVeiculo_posicao(p.registro());
        tabela->insVeiculo_posicao(conf.getVeiculo_posicao(p.veioid));
    }
    QString texto(uint32_t veioid, int coluna)
    {
        const int r = tabela->linhaDoVeiculo(veioid);
        const CelulaMonitor* i = r < 0 ? nullptr : tabela->item(r, coluna);
        return i ? i->text() : QStringLiteral("<none>");
    }
    CelulaMonitor* cel(uint32_t veioid, int coluna)
    {
        const int r = tabela->linhaDoVeiculo(veioid);
        return r < 0 ? nullptr : tabela->item(r, coluna);
    }

    cliConf conf;
    QList<QLineEdit*> edits;
    tabelaMonitor* tabela;
};

#endif
