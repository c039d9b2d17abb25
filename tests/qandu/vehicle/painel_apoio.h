#ifndef PAINEL_APOIO_H
#define PAINEL_APOIO_H

// A client state with its cache, occurrence records stored in it, a panel of a kind,
// and a recorder of the panel's signals.

#include <QStringList>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

#include "state/cliconf.h"
#include "vehicle/sframeevento.h"

struct sinalPainel
{
    QString nome;
    uint64_t ocooid = 0;
    int status = -1;
};

class painelFixture
{
public:
    std::unique_ptr<cliConf> conf;
    std::unique_ptr<sFrameEvento> painel;
    QList<sinalPainel> sinais;
    QList<QVariantList> pontos;

    void iniciar(int tipo, const QString& login = QStringLiteral("operador"))
    {
        sinais.clear();
        pontos.clear();
        conf.reset(new cliConf);
        QCOMPARE(conf->iniciarBd(), QString());
        conf->setLogin(login);
        painel.reset(new sFrameEvento(nullptr, tipo, conf.get()));
        sFrameEvento* p = painel.get();
        QObject::connect(p, &sFrameEvento::concluirOcorrencia, [this](dadosOcorrencia& o) {
            sinais << sinalPainel{QStringLiteral("concluirOcorrencia"), o.ocooid};
        });
        QObject::connect(p, static_cast<void (sFrameEvento::*)(dadosOcorrencia&)>(&sFrameEvento::concluirTodasOcorrencias),
                         [this](dadosOcorrencia& o) {
                             sinais << sinalPainel{QStringLiteral("concluirTodasOcorrencias"), o.ocooid};
                         });
        QObject::connect(p, &sFrameEvento::atualizarOcorrenciaStatus, [this](dadosOcorrencia& o, uint8_t s) {
            sinais << sinalPainel{QStringLiteral("atualizarOcorrenciaStatus"), o.ocooid, s};
        });
        QObject::connect(p, &sFrameEvento::requestMorePending,
                         [this] { sinais << sinalPainel{QStringLiteral("requestMorePending")}; });
        QObject::connect(p, &sFrameEvento::inserirPontoReferenciaEvento,
                         [this](uint64_t id, const QString& nome, uint32_t altura, uint32_t largura) {
                             pontos << QVariantList{QVariant::fromValue<qulonglong>(id), nome, altura, largura};
                         });
    }

    void terminar()
    {
        painel.reset();
        conf.reset();
    }

    static dadosOcorrencia ocorrencia(uint64_t id, uint32_t eveoid, const QString& regra, const QString& evento,
                                      const QString& data, const QString& acao = QString(),
                                      const QString& videoid = QString(), uint32_t videostatus = 0)
    {
        return dadosOcorrencia(id, 7, regra, evento, acao, data, QString(), QString(), eveoid, QString(), videoid,
                               videostatus);
    }

    // Stores the record in the cache and inserts it into the panel.
    void inserir(const dadosOcorrencia& o)
    {
        conf->insOcorrencia(o);
        painel->inserirOcorrencia(o);
    }

    QTreeWidgetItem* linhaDe(uint64_t ocooid) const
    {
        QTreeWidgetItemIterator it(painel->arvore());
        for (; *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toULongLong() == ocooid && (*it)->childCount() == 0
                && (*it) != painel->raiz())
                return *it;
        }
        return nullptr;
    }

    QStringList nomesSinais() const
    {
        QStringList n;
        for (const sinalPainel& s : sinais)
            n << QStringLiteral("%1(%2%3)").arg(s.nome).arg(s.ocooid).arg(s.status >= 0 ? QStringLiteral(",%1").arg(s.status)
                                                                                       : QString());
        return n;
    }

    // The tree as lines: two blanks per level, column 0, " | ", column 1.
    QStringList arvore() const
    {
        QStringList linhas;
        std::function<void(QTreeWidgetItem*, int)> descer = [&](QTreeWidgetItem* item, int nivel) {
            linhas << QString(nivel * 2, QLatin1Char(' ')) + item->text(0) + QStringLiteral(" | ") + item->text(1);
            for (int i = 0; i < item->childCount(); ++i)
                descer(item->child(i), nivel + 1);
        };
        descer(painel->raiz(), 0);
        return linhas;
    }
};

#endif
