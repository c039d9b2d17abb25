#ifndef GEO_BANCA_GRUPOS_H
#define GEO_BANCA_GRUPOS_H

// A client linked to a loopback peer, with a cache filled by hand, for the group, group
// name and group layout windows: the request frames they send, decoded with the test
// service's own reader.

#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTranslator>

#include "../link/loopback.h"
#include "cache/dados.h"
#include "core/dadospontoreferencia.h"
#include "modalboxes.h"
#include "testservice.h"

struct Banca : Ligacao
{
    explicit Banca(uint64_t visualizacao = ~uint64_t(0))
    {
        conf.setPermissaoVisualizacao(visualizacao);
        pronto = conf.iniciarBd().isEmpty() && conectar();
    }
    ~Banca() { conf.finalizarBd(); }

    bool veiculo(uint32_t id, const QString& placa, int modelo, int classe)
    {
        QSqlQuery q(conf.getBd()->getDb());
        q.prepare(QStringLiteral("insert into veiculo (veioid, veiplaca, veiEquipModelo, veiEquipClasse) "
                                 "values (?, ?, ?, ?)"));
        for (const QVariant& v : {QVariant(id), QVariant(placa), QVariant(modelo), QVariant(classe)})
            q.addBindValue(v);
        return q.exec();
    }
    void areaYmr(uint32_t id, const QString& nome)
    {
        conf.insAreaYmr(id, nome, QStringLiteral("desc ") + nome, -23.5, -46.6, -23.6, -46.5, QStringLiteral("op"),
                        QString(), 0, 1);
    }
    void ponto(uint32_t id, const QString& nome, bool embarcado = true)
    {
        conf.insPontoReferencia(dadosPontoReferencia(id, id, nome, QStringLiteral("desc ") + nome, -23.5, -46.6,
                                                     -23.6, -46.5, QString(), embarcado ? 1 : 0,
                                                     QStringLiteral("op"), 0));
    }

    // The ticket of the last request sent (tickets count from 0 on a fresh connection).
    uint16_t ultimo() const { return uint16_t(conf.quantidadeComandos() - 1); }
    int pedidos() const { return conf.quantidadeComandos(); }

    // The next n request frames, in order (5 s at most).
    QList<QByteArray> quadros(int n)
    {
        QList<QByteArray> lista;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            pendente += srv.recebido;
            srv.recebido.clear();
            for (int tam = tamanho(pendente); lista.size() < n && tam > 0; tam = tamanho(pendente)) {
                lista << pendente.left(tam);
                pendente.remove(0, tam);
            }
            if (lista.size() >= n)
                break;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return lista;
    }
    QByteArray quadro() { return quadros(1).value(0); }
    // Bytes that arrived after the frames read so far (at least n of them, 5 s at most).
    QByteArray resto(int n)
    {
        QElapsedTimer t;
        t.start();
        while (pendente.size() + srv.recebido.size() < n && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        pendente += srv.recebido;
        srv.recebido.clear();
        const QByteArray r = pendente;
        pendente.clear();
        return r;
    }

    static int tamanho(const QByteArray& b)
    {
        if (b.size() < 6)
            return 0;
        int pos = 6;
        for (int i = 0; i < uint8_t(b.at(5)); ++i) {
            if (pos + 3 > b.size())
                return 0;
            pos += 3 + (uint8_t(b.at(pos + 1)) | (uint8_t(b.at(pos + 2)) << 8));
        }
        return pos <= b.size() ? pos : 0;
    }

    bool pronto = false;
    ModalBoxes caixas;
    QByteArray pendente;
};

// The code of a request frame ('C', code, ticket, ...).
inline int codigo(const QByteArray& q)
{
    return q.size() < 3 || q.at(0) != 'C' ? -1 : int(uint8_t(q.at(1)) | (uint8_t(q.at(2)) << 8));
}

inline QList<int> codigos(const QList<QByteArray>& quadros)
{
    QList<int> c;
    for (const QByteArray& q : quadros)
        c << codigo(q);
    return c;
}

// The parameter block of a request frame.
inline testservice::Bloco bloco(const QByteArray& q)
{
    testservice::Bloco b;
    testservice::Bloco::decodificar(q.mid(5), &b);
    return b;
}

// The (U, U) elements of the array at index i.
inline QList<QPair<quint32, quint32>> pares(const testservice::Bloco& b, quint8 i)
{
    QList<QPair<quint32, quint32>> p;
    for (const testservice::Bloco& e : b.lerArray(i).elementos)
        p << qMakePair(e.lerU32(0), e.lerU32(1));
    return p;
}

inline QStringList textosLista(const QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

inline QList<uint32_t> idsLista(const QListWidget* l)
{
    QList<uint32_t> t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->data(Qt::UserRole).toUInt();
    return t;
}

inline QStringList textosCombo(const QComboBox* c)
{
    QStringList t;
    for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    return t;
}

// Puts "EN " before the texts of the given contexts (only before those of fontes when given).
class Catalogo : public QTranslator
{
public:
    explicit Catalogo(QStringList contextos, QStringList fontes = {})
        : contextos(std::move(contextos)), fontes(std::move(fontes))
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* ctx, const char* fonte, const char*, int) const override
    {
        const QString f = QString::fromUtf8(fonte);
        if (!contextos.contains(QLatin1String(ctx)) || (!fontes.isEmpty() && !fontes.contains(f)))
            return QString();
        return QStringLiteral("EN ") + f;
    }

private:
    QStringList contextos;
    QStringList fontes;
};

#endif
