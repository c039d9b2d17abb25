// Helpers of the editor's end-to-end tests: the option file, old .mcr files built byte by byte,
// the file choosers of the window, and the values of a macro as comparable text.
#ifndef TST_FIMAFIM_APOIO_H
#define TST_FIMAFIM_APOIO_H

#include "mainwindow/mainwindow.h"
#include "model/macro.h"

#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace fimafim {

// Options of the tests: violation 5 is the anchor analysis (radius 20 to 400, default 60).
inline QByteArray opcoes()
{
    return "[violacao]\n1=Velocidade\n2=Parada\n3=Porta do bau\n4=(RESERVADO)\n5=Analise de ancora\n"
           "6=Desengate Bitrem\n"
           "[timers]\n1=1\n2=0\n3=1\n4=0\n5=1\n6=0\n"
           "[ancora]\n1=5\npadrao=60\nmin=20\nmax=400\n"
           "[reacao]\n1=Alerta\n2=Bloqueio\n3=Sirene\n"
           "[automacao]\n1=Luz\n2=Buzina\n3=Trava\n"
           "[validacao]\n1=Senha\n2=Placa\n3=Documento\n"
           "[modo seguro sensores]\n1=Porta\n[modo seguro atuadores]\n1=Sirene\n";
}

inline bool gravar(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

inline QByteArray ler(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// --- Old .mcr files: a 369-byte header and 2036-byte records, little-endian. ---

inline void poe(QByteArray& b, int offset, const QByteArray& bytes)
{
    b.replace(offset, bytes.size(), bytes);
}

inline void poe8(QByteArray& b, int offset, int v)
{
    b[offset] = static_cast<char>(v & 0xFF);
}

inline void poe16(QByteArray& b, int offset, int v)
{
    poe8(b, offset, v);
    poe8(b, offset + 1, v >> 8);
}

inline void poe32(QByteArray& b, int offset, qint64 v)
{
    for (int i = 0; i < 4; ++i)
        poe8(b, offset + i, static_cast<int>(v >> (8 * i)));
}

inline QByteArray cabecalhoMcr(quint32 versao, const QByteArray& data, const QByteArray& nome,
                               const QByteArray& descricao)
{
    QByteArray h(369, '\0');
    poe32(h, 0, versao);
    poe(h, 4, data.left(19));
    poe(h, 23, nome.left(50));
    poe(h, 73, descricao.left(296));
    return h;
}

struct RegistroMcr {
    int numero = 1;
    QByteArray nome;
    int atalho = 0;
    QByteArray sigla;
    int tipo = 0;
    int tipoBloco = 1;   // 0: information macro
    QList<QPair<int, QPair<int, QByteArray>>> fluxos;   // key, target number, target sigla
    qint32 x = 0, y = 0, largura = 121, altura = 81;
    QByteArray violacoes;
    QByteArray reacoes;
    QByteArray automacoes;
    int validacoes = 0;
    QList<QByteArray> formulario;     // lines of the form grid
    QList<QByteArray> confirmacao;
};

inline QByteArray grade(const QList<QByteArray>& linhas)
{
    QByteArray g(800, '\0');
    for (int i = 0; i < linhas.size() && i < 20; ++i)
        poe(g, i * 40, linhas.at(i).left(40));
    return g;
}

inline QByteArray registroMcr(const RegistroMcr& r)
{
    QByteArray b(2036, '\0');
    poe16(b, 0, r.numero);
    poe8(b, 4, r.nome.size());
    poe(b, 5, r.nome.left(40));
    poe8(b, 45, r.atalho);
    poe8(b, 46, r.sigla.size());
    poe(b, 47, r.sigla.left(3));
    poe8(b, 50, r.tipo);
    poe8(b, 51, r.tipoBloco);
    for (const auto& f : r.fluxos) {
        const int e = 52 + 6 * f.first;
        poe8(b, e, f.second.first);
        poe(b, e + 2, f.second.second.left(4));
    }
    poe32(b, 112, r.x);
    poe32(b, 116, r.y);
    poe32(b, 120, r.largura);
    poe32(b, 124, r.altura);
    poe(b, 384, r.violacoes.left(20));
    poe(b, 404, r.reacoes.left(20));
    poe(b, 424, r.automacoes.left(10));
    poe16(b, 434, r.validacoes);
    poe(b, 436, grade(r.formulario));
    poe(b, 1236, grade(r.confirmacao));
    return b;
}

// --- The window's file dialogs, answered from lists. ---

struct Pedido {
    QString titulo;
    QString inicio;
    QString filtro;
};

class Arquivos
{
public:
    QStringList abrir;    // answers of the open dialog, in order (none: cancelled)
    QStringList salvar;   // answers of the save dialog
    QList<Pedido> pedidosAbrir;
    QList<Pedido> pedidosSalvar;

    void ligar(MainWindow& w)
    {
        w.setFileChoosers(
            [this](QWidget*, const QString& t, const QString& i, const QString& f) {
                pedidosAbrir.append({ t, i, f });
                return abrir.isEmpty() ? QString() : abrir.takeFirst();
            },
            [this](QWidget*, const QString& t, const QString& i, const QString& f) {
                pedidosSalvar.append({ t, i, f });
                return salvar.isEmpty() ? QString() : salvar.takeFirst();
            });
    }
};

// Runs f once the dialog's own event loop runs, so that the boxes it opens are answered.
inline void depois(QDialog* dlg, std::function<void()> f)
{
    QTimer::singleShot(0, dlg, std::move(f));
}

// --- A macro's values as text lines, for comparisons that name what differs. ---

template <typename T>
QString lista(const QList<T>& l)
{
    QStringList s;
    for (const T v : l)
        s << QString::number(v);
    return s.join(QLatin1Char(','));
}

// Every value the file carries. No shortcut reads back as "0"; unused violation slots of an
// old .mcr record (id 0) are not written and are left out when asked.
inline QStringList valores(const Macro* m, bool semVazias = false)
{
    QStringList v;
    v << QStringLiteral("numero=") + m->getId() << QStringLiteral("nome=") + m->getName()
      << QStringLiteral("atalho=") + (m->getShortcut().isEmpty() ? QStringLiteral("0") : m->getShortcut())
      << QStringLiteral("sigla=") + m->getSigla() << QStringLiteral("tipo=%1").arg(m->getType())
      << QStringLiteral("seguranca=%1").arg(m->isSecurity());
    const QByteArray form = m->getForm();
    const QByteArray conf = m->getConfirmation();
    for (int l = 0; l < 20; ++l) {
        v << QStringLiteral("form%1=").arg(l) + QString::fromLatin1(form.mid(l * 40, 40));
        v << QStringLiteral("conf%1=").arg(l) + QString::fromLatin1(conf.mid(l * 40, 40));
    }
    v << QStringLiteral("validacoes=%1").arg(m->getValidations())
      << QStringLiteral("automacoes=") + lista(m->getAutomations());
    const QList<quint8> ids = m->getViolationIds();
    QStringList violacoes;
    for (int i = 0; i < ids.size(); ++i) {
        if (semVazias && ids.at(i) == 0)
            continue;
        violacoes << QStringLiteral("%1/%2/%3")
                         .arg(ids.at(i))
                         .arg(m->getViolationReactions().value(i))
                         .arg(m->getViolationTimes().value(i));
    }
    v << QStringLiteral("violacoes=") + violacoes.join(QLatin1Char(' '))
      << QStringLiteral("raio=%1").arg(m->getAnchorRadius());
    QStringList fluxo;
    for (int i = 0; i < m->getFlowSiglas().size(); ++i) {
        fluxo << QStringLiteral("%1/%2/%3")
                     .arg(m->getFlowSiglas().at(i))
                     .arg(m->getFlowNumbers().value(i))
                     .arg(m->getFlowPositions().value(i));
    }
    v << QStringLiteral("fluxo=") + fluxo.join(QLatin1Char(' '))
      << QStringLiteral("sensores=") + lista(m->getSecureSensors())
      << QStringLiteral("atuadores=") + lista(m->getSecureActuators());
    const QPoint p = m->getPosition();
    const QRect d = m->getDimensions();
    v << QStringLiteral("posicao=%1,%2").arg(p.x()).arg(p.y())
      << QStringLiteral("dimensoes=%1,%2,%3,%4").arg(d.x()).arg(d.y()).arg(d.width()).arg(d.height());
    return v;
}

} // namespace fimafim

#endif
