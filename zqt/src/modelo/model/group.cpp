#include "group.h"

#include "core/logger.h"
#include "graph/graphwidget.h"
#include "graph/node.h"
#include "macro.h"
#include "validadormcx.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QSaveFile>

#include <typeinfo>

namespace {

// Download page named in the newer-version notice.
const char downloadPage[] = "https://www.vorlak.com.br/downloads";

} // namespace

Group::Group(const QString& name_, const QString& description_)
    : name(name_)
    , description(description_.left(descriptionLimit))
    , creationDate(QDateTime::currentDateTime())
{
    creationDateText = creationDate.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    Logger::instance()->log(QStringLiteral("Constructor"), this);
}

Group::~Group()
{
    qDeleteAll(macros);
}

QString Group::className() const
{
    return QString::fromLatin1(typeid(*this).name());
}

QWidget* Group::boxParent() const
{
    if (graph)
        return graph->window();
    return QApplication::activeWindow();
}

void Group::showWarning(const QString& title, const QString& text) const
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, boxParent());
    box.exec();
}

bool Group::writeFile(const QString& path, const QJsonObject& document, JsonWriter::Format format) const
{
    // Unbuffered, so that a short write shows here: a buffered one would only fail while
    // committing, and the commit does not report it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qWarning() << "Erro ao abrir o arquivo para escrita!" << path << file.errorString();
        return false;
    }
    if (!JsonWriter::write(file, document, format)) {
        qWarning() << "Erro ao gravar o arquivo" << path << file.errorString();
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        qWarning() << "Erro ao gravar o arquivo" << path << file.errorString();
        return false;
    }
    return true;
}

bool Group::readMcx(const QString& path, const QStringList* timers)
{
    // A FIFO or a device would block the read or never end.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    filePath = path;
    const QByteArray data = file.readAll();
    file.close();

    QJsonObject document = QJsonDocument::fromJson(data).object();

    QString falha;
    validadorMcx validador;
    if (!validador.validar(document, falha)) {
        showWarning(tr("Erro!"), tr("Formato do arquivo inválido (%1).").arg(falha));
        return false;
    }

    const QJsonObject header = document.value(QStringLiteral("header")).toObject();
    const QJsonValue versao = header.value(QStringLiteral("version"));
    if (versao.isString())
        version = versao.toString().remove(QLatin1Char('.')).toInt();
    else
        version = versao.toInt();
    checkVersion(version);

    name = header.value(QStringLiteral("name")).toString();
    description = header.value(QStringLiteral("description")).toString();
    creationDateText = header.value(QStringLiteral("creationDate")).toString();

    QJsonArray lista = document.value(QStringLiteral("macros")).toArray();
    for (const QJsonValue& v : qAsConst(lista))
        macros.append(new Macro(v.toObject(), version));

    // Violations without an analysis time lose the placeholder time 1 (file only).
    for (int m = 0; timers && m < lista.size(); ++m) {
        if (!lista.at(m).isObject())
            continue;
        QJsonObject macro = lista.at(m).toObject();
        QJsonArray violacoes = macro.value(QStringLiteral("violacoes")).toArray();
        bool mudou = false;
        for (int i = 0; i < violacoes.size(); ++i) {
            QJsonObject v = violacoes.at(i).toObject();
            if (!v.contains(QStringLiteral("id")) || !v.contains(QStringLiteral("tempo")))
                continue;
            const int vid = v.value(QStringLiteral("id")).toInt();
            if (vid < 1 || vid > timers->size())
                continue;
            if (timers->at(vid - 1).toInt() == 0 && v.value(QStringLiteral("tempo")).toDouble() == 1) {
                v.remove(QStringLiteral("tempo"));
                violacoes[i] = v;
                mudou = true;
                qDebug() << "Removido 'tempo' no item com id" << vid;
            }
        }
        if (mudou) {
            macro.insert(QStringLiteral("violacoes"), violacoes);
            lista[m] = macro;
        }
    }
    document.insert(QStringLiteral("macros"), lista);
    warnRepeated();

    // Rewritten at once in indented form; the group opens even when the file cannot be written.
    if (writeFile(path, document, JsonWriter::Indented)) {
        qDebug() << "Arquivo JSON modificado com sucesso!";
    } else {
        showWarning(tr("Atenção!"),
                    tr("Não foi possível regravar o arquivo %1. O grupo foi aberto, mas o arquivo não foi alterado.")
                        .arg(QDir::toNativeSeparators(path)));
    }
    return true;
}

bool Group::saveMcx(const QString& path)
{
    QJsonObject header;
    header.insert(QStringLiteral("version"), currentVersion);
    header.insert(QStringLiteral("name"), name);
    header.insert(QStringLiteral("description"), description);
    header.insert(QStringLiteral("creationDate"), creationDateText);
    header.insert(QStringLiteral("nMacros"), macros.size());

    QJsonArray lista;
    for (Macro* macro : qAsConst(macros)) {
        syncGeometry(macro);
        QJsonObject o;
        macro->toJson(o);
        lista.append(o);
    }

    QJsonObject document;
    document.insert(QStringLiteral("header"), header);
    document.insert(QStringLiteral("macros"), lista);

    if (!writeFile(path, document, JsonWriter::Compact))
        return false;
    version = currentVersion;
    return true;
}

bool Group::save()
{
    return saveAs(filePath);
}

bool Group::saveAs(const QString& path)
{
    if (QFileInfo(path).suffix() == QLatin1String("mcr"))
        return saveMcr(path);
    return saveMcx(path);
}

bool Group::checkVersion(int fileVersion)
{
    if (fileVersion < currentVersion) {
        showWarning(tr("Atenção!"), tr("O arquivo foi gerado em uma versão mais antiga do Zqt."));
    } else if (fileVersion > currentVersion) {
        showWarning(tr("Atenção!"),
                    tr("O arquivo foi gerado em uma versão mais nova do Zqt  e pode conter funcionalidades não "
                       "suportadas. Faça o download da versão mais recente do Zqt na página da Vorlak (")
                        + QStringLiteral("<a href=\"%1\">%1</a>").arg(QLatin1String(downloadPage))
                        + QStringLiteral(")"));
    }
    return true;
}

bool Group::renumberFlows()
{
    bool algum = false;
    for (Macro* macro : qAsConst(macros)) {
        const QStringList siglas = macro->getFlowSiglas();
        QList<quint16> numeros = macro->getFlowNumbers();
        bool mudou = false;
        for (int i = 0; i < siglas.size() && i < numeros.size(); ++i) {
            if (siglas.at(i).isEmpty())
                continue;
            qDebug() << "Checking sigla:" << siglas.at(i) << "with number:" << numeros.at(i);
            const Macro* alvo = findMacroBySigla(siglas.at(i));
            if (!alvo)
                continue;
            // Siglas repeated in a file: a link keeps the macro whose number it holds.
            if (hasMacro(siglas.at(i), numeros.at(i)))
                continue;
            bool ok = false;
            const quint16 numero = alvo->getId().toUShort(&ok);
            if (ok && numero != numeros.at(i)) {
                numeros[i] = numero;
                mudou = true;
                qDebug() << "Novo valor de flowNum[" << i << "] =" << numero;
            }
        }
        if (mudou) {
            macro->setFlowNumbers(numeros);
            algum = true;
        }
    }
    return algum;
}

bool Group::findAnchorSequence(QString& sigla) const
{
    for (const Macro* macro : macros) {
        if (!macro->usesAnchor())
            continue;
        const QStringList siglas = macro->getFlowSiglas();
        for (const QString& s : siglas) {
            if (s.isEmpty())
                continue;
            const Macro* alvo = findMacroBySigla(s);
            if (alvo && alvo->usesAnchor()) {
                sigla = s;
                return true;
            }
        }
    }
    return false;
}

bool Group::wouldCreateAnchorSequence(const QString& sigla, bool anchor, const QStringList& flowSiglas) const
{
    for (const Macro* macro : macros) {
        const bool editada = macro->getSigla() == sigla;
        if (!(editada ? anchor : macro->usesAnchor()))
            continue;
        QStringList siglas = macro->getFlowSiglas();
        if (editada && siglas.isEmpty() && !flowSiglas.isEmpty())
            siglas = flowSiglas;
        for (const QString& s : qAsConst(siglas)) {
            if (s.isEmpty())
                continue;
            if (s == sigla) {
                if (anchor)
                    return true;
                continue;
            }
            const Macro* alvo = findMacroBySigla(s);
            if (alvo && alvo->usesAnchor())
                return true;
        }
    }
    return false;
}

static void showAnchorBox(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, Group::tr("Atenção!"), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.addButton(Group::tr("Ok"), QMessageBox::AcceptRole);
    box.exec();
}

void Group::checkAnchorSequence(const QString& sigla)
{
    showAnchorBox(tr("Não é possível criar macros seguidas com a análise de Âncoras, por favor consulte o manual "
                     "e revise o sequenciamento das macros.")
                  + QStringLiteral(" (") + tr("Macro") + QStringLiteral("->") + sigla + QStringLiteral(")"));
}

void Group::showAnchorSequenceWarning()
{
    showAnchorBox(tr("Não é possível criar macros seguidas com a análise de Âncoras, por favor consulte o manual "
                     "e revise o sequenciamento das macros."));
}

void Group::addMacro(Macro* macro)
{
    if (!macro)
        return;
    macros.append(macro);
    modified = true;
}

Macro* Group::removeMacroBySigla(const QString& sigla)
{
    return removeMacro(findMacroBySigla(sigla));
}

Macro* Group::removeMacro(Macro* macro)
{
    if (!macro || !macros.removeOne(macro))
        return nullptr;
    modified = true;
    return macro;
}

namespace {

QStringList repeated(const QList<Macro*>& macros, QString (Macro::*field)() const)
{
    QStringList vistos;
    QStringList repetidos;
    for (const Macro* m : macros) {
        const QString valor = (m->*field)();
        if (vistos.contains(valor)) {
            if (!repetidos.contains(valor))
                repetidos.append(valor);
        } else {
            vistos.append(valor);
        }
    }
    return repetidos;
}

} // namespace

QStringList Group::repeatedNumbers() const
{
    return repeated(macros, &Macro::getId);
}

QStringList Group::repeatedSiglas() const
{
    return repeated(macros, &Macro::getSigla);
}

// A file may hold macros of one number or one sigla: they are all kept, and the operator is told.
void Group::warnRepeated() const
{
    const QStringList numeros = repeatedNumbers();
    const QStringList siglas = repeatedSiglas();
    if (numeros.isEmpty() && siglas.isEmpty())
        return;
    QString texto = tr("O arquivo contém macros repetidas.");
    if (!numeros.isEmpty())
        texto += QLatin1Char('\n') + tr("Números repetidos: %1").arg(numeros.join(QStringLiteral(", ")));
    if (!siglas.isEmpty()) {
        QStringList mostradas;
        for (const QString& s : siglas)
            mostradas.append(QLatin1Char('"') + s + QLatin1Char('"'));
        texto += QLatin1Char('\n') + tr("Siglas repetidas: %1").arg(mostradas.join(QStringLiteral(", ")));
    }
    showWarning(tr("Atenção!"), texto);
}

void Group::clear()
{
    qDeleteAll(macros);
    macros.clear();
}

Macro* Group::findMacroById(const QString& id) const
{
    for (Macro* macro : macros) {
        if (macro->getId() == id)
            return macro;
    }
    return nullptr;
}

Macro* Group::findMacroBySigla(const QString& sigla) const
{
    for (Macro* macro : macros) {
        if (macro->getSigla() == sigla)
            return macro;
    }
    return nullptr;
}

bool Group::hasMacro(const QString& sigla, quint16 number) const
{
    for (const Macro* macro : macros) {
        bool ok = false;
        if (macro->getSigla() == sigla && macro->getId().toUShort(&ok) == number && ok)
            return true;
    }
    return false;
}

Macro* Group::findMacroByShortcut(const QString& shortcut) const
{
    for (Macro* macro : macros) {
        if (macro->getShortcut() == shortcut)
            return macro;
    }
    return nullptr;
}

void Group::setName(const QString& value)
{
    if (value == name)
        return;
    name = value;
    modified = true;
}

void Group::setDescription(const QString& value)
{
    if (value == description)
        return;
    description = value.left(descriptionLimit);
    modified = true;
}

void Group::setGraph(GraphWidget* view)
{
    graph = view;
}

GraphWidget* Group::getGraph() const
{
    return graph.data();
}

void Group::syncGeometry(Macro* macro)
{
    if (!graph || !macro)
        return;
    // A box drawn for the macro itself; else one drawn from its texts only, never another macro's.
    const Node* node = graph->findNode(macro);
    if (!node) {
        node = graph->findNode(macro->getSigla());
        if (node && node->getMacro())
            return;
    }
    if (!node)
        return;
    const QPointF p = node->pos();
    const QRectF r = node->rect();
    macro->setPosition(QPoint(Macro::boundedCoordinate(p.x()), Macro::boundedCoordinate(p.y())));
    macro->setDimensions(QRect(Macro::boundedCoordinate(r.x()), Macro::boundedCoordinate(r.y()),
                               Macro::boundedCoordinate(r.width()), Macro::boundedCoordinate(r.height())));
}

void Group::deleteSelectedNodes()
{
    if (graph)
        graph->removeSelected();
}
