#include "widgets/sframeeventoitemabstract.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "state/cliconf.h"
#include "core/dadosatuador.h"

namespace {

// Operator and value of a loaded item that no entry of cboEvento offers.
constexpr int PAPEL_GUARDADO = Qt::UserRole + 1;
// Largest stored value of such an item offered as a state position; others are shown as typed.
constexpr int ULTIMA_POSICAO = 9;
// Stored value token of an entry added to show a value that its selector does not offer.
constexpr int PAPEL_TOKEN = Qt::UserRole + 2;

} // namespace

sFrameEventoItemAbstract::sFrameEventoItemAbstract(QWidget* parent, cliConf* conf, int tipo, uint8_t reservado)
    : QFrame(parent), conf(conf), tipo(tipo), reservado(reservado)
{
}

sFrameEventoItemAbstract::~sFrameEventoItemAbstract() = default;

void sFrameEventoItemAbstract::btnRemClicked()
{
    if (tipo < 0 || tipo > 8)
        return;
    if (tipoCondicao(tipo))
        emit removerItemEvento(this);
    else
        emit removerItemAcao(this);
}

QString sFrameEventoItemAbstract::traduzir(const char* texto) const
{
    return QCoreApplication::translate(metaObject()->className(), texto);
}

void sFrameEventoItemAbstract::trocarValidador(QValidator* novo)
{
    ledValor->setValidator(novo);
    delete validador.data();
    validador = novo;
}

void sFrameEventoItemAbstract::montar(bool comFuso, bool comWrp8, QWidget* extra)
{
    auto combo = [this](bool ajustar) {
        auto* c = new QComboBox(this);
        if (ajustar)
            c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return c;
    };
    cboEvento = combo(true);
    if (comWrp8) {
        cboLayoutWrp8 = combo(true);
        cboMacroWrp8 = combo(true);
    }
    lblEvento = new QLabel(this);
    cboOperador = combo(true);
    cboOpcao = combo(true);
    cboOpcao->hide();
    ledValor = new QLineEdit(this);
    if (comFuso)
        lblFusoHorario = new QLabel(this);
    cboAuxiliar = combo(false);
    btnAdd = new QPushButton(QStringLiteral("+"), this);
    btnRem = new QPushButton(QStringLiteral("-"), this);
    btnAdd->setFixedSize(20, 20);
    btnRem->setFixedSize(20, 20);
    layout = new QHBoxLayout(this);

    layout->addWidget(lblEvento);
    layout->addWidget(cboEvento);
    if (tipo == 7) {
        cboEvento->hide();
        lblEvento->show();
        layout->addStretch();
        btnAdd->hide();
        btnRem->hide();
    } else {
        cboEvento->show();
        lblEvento->hide();
    }
    layout->addWidget(cboOperador);
    layout->addWidget(cboOpcao);
    layout->addWidget(ledValor);
    layout->addWidget(cboAuxiliar);
    if (lblFusoHorario)
        layout->addWidget(lblFusoHorario);
    if (comWrp8) {
        layout->addWidget(cboLayoutWrp8);
        layout->addWidget(cboMacroWrp8);
    }
    if (extra)
        layout->addWidget(extra);
    comboExtra = qobject_cast<QComboBox*>(extra);
    if (tipo != 7)
        layout->addStretch();
    layout->addWidget(btnAdd);
    layout->addWidget(btnRem);

    connect(btnRem, &QPushButton::clicked, this, &sFrameEventoItemAbstract::btnRemClicked);
}

QStringList sFrameEventoItemAbstract::estadoDosCampos() const
{
    QStringList estado;
    for (const QComboBox* c : {cboOperador, cboOpcao, cboAuxiliar, cboLayoutWrp8, cboMacroWrp8, comboExtra}) {
        if (c)
            estado << QString::number(c->currentIndex()) + QLatin1Char('/') + QString::number(c->count())
                          + QLatin1Char('/') + c->currentText();
    }
    estado << ledValor->text();
    return estado;
}

void sFrameEventoItemAbstract::lembrarCarregado(const QStringList& tokens)
{
    esquecerCarregado();
    if (tokens.contains(QString()) || cboEvento->currentIndex() < 0)
        return;
    carregado = tokens.join(QLatin1Char(' '));
    entradaCarregada = QPersistentModelIndex(cboEvento->model()->index(cboEvento->currentIndex(), 0));
    estadoCarregado = estadoDosCampos();
}

void sFrameEventoItemAbstract::esquecerCarregado()
{
    carregado.clear();
    entradaCarregada = QPersistentModelIndex();
    estadoCarregado.clear();
}

QString sFrameEventoItemAbstract::itemIntacto() const
{
    // The loaded entry is still the chosen one (the owner may take other entries out of
    // cboEvento) and every selector and the value show what the loading put there.
    if (carregado.isEmpty() || !entradaCarregada.isValid() || entradaCarregada.row() != cboEvento->currentIndex()
        || estadoDosCampos() != estadoCarregado)
        return QString();
    return carregado;
}

QVariant sFrameEventoItemAbstract::valorGuardado(const QComboBox* c)
{
    return c && c->currentIndex() >= 0 ? c->itemData(c->currentIndex(), PAPEL_TOKEN) : QVariant();
}

void sFrameEventoItemAbstract::guardarEscolha(QComboBox* c, const QString& texto, const QVariant& dado,
                                              const QVariant& token)
{
    c->addItem(texto, dado);
    c->setItemData(c->count() - 1, token, PAPEL_TOKEN);
    c->setCurrentIndex(c->count() - 1);
}

int sFrameEventoItemAbstract::codigoDoToken(const QString& token)
{
    // Written as the catalogue writes codes: "012" or "+12" name no entry, they are kept as stored.
    return cliConf::codigoDoItem(token);
}

bool sFrameEventoItemAbstract::itemGuardado() const
{
    return cboEvento && !guardadoEm(cboEvento->currentIndex()).isEmpty();
}

QStringList sFrameEventoItemAbstract::guardadoEm(int index) const
{
    if (index < 0 || index >= cboEvento->count())
        return {};
    const QStringList guardado = cboEvento->itemData(index, PAPEL_GUARDADO).toStringList();
    return guardado.size() == 2 ? guardado : QStringList();
}

QString sFrameEventoItemAbstract::desconhecido(const QString& codigo) const
{
    return cliConf::codigoDesconhecido(codigo);
}

int sFrameEventoItemAbstract::adicionarItemGuardado(const QString& codigo, const QString& operador,
                                                    const QString& valor)
{
    int i = 0;
    while (i < cboEvento->count() && (cboEvento->itemData(i).toString() != codigo || guardadoEm(i).isEmpty()))
        ++i;
    if (i == cboEvento->count())
        cboEvento->addItem(conf->descricaoDoCodigo(codigo), codigo);
    cboEvento->setItemData(i, QStringList{operador, valor}, PAPEL_GUARDADO);
    return i;
}

void sFrameEventoItemAbstract::listarPosicoes(const QString& dado, int ultima, int deslocamento)
{
    for (int p = 0; p <= ultima; ++p)
        cboOperador->addItem(QString::number(p + deslocamento), dado);
    cboOperador->setCurrentIndex(ultima);
}

int sFrameEventoItemAbstract::posicaoGuardada(const QString& valor)
{
    bool ok = false;
    const int n = valor.toInt(&ok);
    return ok && n >= 0 && n <= ULTIMA_POSICAO && QString::number(n) == valor ? n : -1;
}

bool sFrameEventoItemAbstract::prepararItemGuardado(int index)
{
    const QStringList guardado = guardadoEm(index);
    if (guardado.isEmpty())
        return false;
    letra = 0;
    codigo = 0;
    const QString& operador = guardado.at(0);
    const QString& valor = guardado.at(1);
    // A state letter with a small value: a position, as the owners that write positions expect.
    const bool estado = operador.size() == 1 && operador.at(0).isLetter();
    const int posicao = estado ? posicaoGuardada(valor) : -1;
    if (posicao >= 0) {
        listarPosicoes(operador, posicao, 0);
        return true;
    }
    // What the value means is unknown here: shown and written back as stored.
    cboOperador->addItem(operador, operador);
    ledValor->setText(valor);
    ledValor->setReadOnly(true);
    ledValor->show();
    return true;
}

int sFrameEventoItemAbstract::instancia(int i, int n)
{
    const QString dado = cboEvento->itemData(i).toString();
    QString nome = cboEvento->itemText(i);
    const int branco = nome.lastIndexOf(QLatin1Char(' '));
    bool numerado = false;
    if (branco >= 0)
        nome.midRef(branco + 1).toInt(&numerado);
    if (numerado)
        nome.truncate(branco);
    const QString texto = nome + QLatin1Char(' ') + QString::number(n);
    int ultima = i;
    for (int e = i; e < cboEvento->count() && cboEvento->itemData(e).toString() == dado; ++e) {
        if (cboEvento->itemText(e) == texto)
            return e;
        ultima = e;
    }
    cboEvento->insertItem(ultima + 1, texto, dado);
    return ultima + 1;
}

void sFrameEventoItemAbstract::listarMacrosWrp8(int index)
{
    if (index < 0 || !cboMacroWrp8)
        return;
    cboMacroWrp8->clear();
    const int idLayout = cboLayoutWrp8->itemData(index).toInt();
    for (const QStringList& macro : conf->getDetalheMacroWrp8(idLayout)) {
        if (macro.size() < 3)
            continue;
        cboMacroWrp8->addItem(QString(macro.at(2)).replace(QLatin1Char('^'), QLatin1Char(' ')),
                              macro.at(0) + QLatin1Char('&') + macro.at(1));
    }
}

void sFrameEventoItemAbstract::prepararWrp8(const QString& valor)
{
    cboOperador->hide();
    cboOperador->addItem(QString(), QStringLiteral("M"));
    cboLayoutWrp8->show();
    cboMacroWrp8->show();
    cboLayoutWrp8->clear();
    cboMacroWrp8->clear();
    for (const QStringList& l : conf->getLayoutMacroWrp8()) {
        if (l.size() >= 2)
            cboLayoutWrp8->addItem(QString(l.at(1)).replace(QLatin1Char('^'), QLatin1Char(' ')), l.at(0));
    }
    if (valor.isEmpty())
        return;
    // A stored layout or macro that is not listed keeps an entry of its own.
    const QStringList partes = valor.split(QLatin1Char('&'));
    int i = cboLayoutWrp8->findData(partes.at(0));
    if (i < 0) {
        cboLayoutWrp8->addItem(desconhecido(partes.at(0)), partes.at(0));
        i = cboLayoutWrp8->count() - 1;
    }
    cboLayoutWrp8->setCurrentIndex(i);
    listarMacrosWrp8(i);
    const QString tecla = partes.value(1) + QLatin1Char('&') + partes.value(2);
    int m = cboMacroWrp8->findData(tecla);
    if (m < 0) {
        cboMacroWrp8->addItem(valor.section(QLatin1Char('&'), 3).replace(QLatin1Char('^'), QLatin1Char(' ')), tecla);
        m = cboMacroWrp8->count() - 1;
    }
    cboMacroWrp8->setCurrentIndex(m);
}
