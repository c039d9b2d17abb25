#include "cache/dados_preparada.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

dadosPreparada::~dadosPreparada()
{
    finalizar();
}

void dadosPreparada::finalizar()
{
    if (stmt)
        sqlite3_finalize(stmt);
    stmt = nullptr;
    bd = nullptr;
    textos.clear();
}

// The driver's error: its translated description, SQLite's message and code.
QSqlError dadosPreparada::erroDriver(const char* texto, QSqlError::ErrorType tipo, int codigo) const
{
    const QString detalhe =
        bd ? QString(reinterpret_cast<const QChar*>(sqlite3_errmsg16(bd))) : QString();
    return QSqlError(QCoreApplication::translate("QSQLiteResult", texto), detalhe, tipo,
                     QString::number(codigo));
}

bool dadosPreparada::preparar(const QSqlDatabase& db, const QString& sql)
{
    finalizar();
    ultimoErro = QSqlError();
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0
        || !*static_cast<sqlite3* const*>(handle.constData())) {
        ultimoErro = QSqlError(QCoreApplication::translate("QSQLiteResult", "No query"), QString(),
                               QSqlError::ConnectionError);
        return false;
    }
    bd = *static_cast<sqlite3* const*>(handle.constData());
    const int r = sqlite3_prepare16_v2(bd, sql.constData(), (sql.size() + 1) * int(sizeof(QChar)), &stmt, nullptr);
    if (r != SQLITE_OK) {
        ultimoErro = erroDriver("Unable to execute statement", QSqlError::StatementError, r);
        if (stmt)
            sqlite3_finalize(stmt);
        stmt = nullptr;
        return false;
    }
    textos.resize(size_t(sqlite3_bind_parameter_count(stmt)));
    return true;
}

void dadosPreparada::nulo(int indice)
{
    sqlite3_bind_null(stmt, indice);
}

void dadosPreparada::inteiro(int indice, qint64 valor)
{
    sqlite3_bind_int64(stmt, indice, valor);
}

void dadosPreparada::real(int indice, double valor)
{
    sqlite3_bind_double(stmt, indice, valor);
}

// SQLite keeps UTF-8: the text is encoded into the parameter's own buffer, which
// lives until the parameter is bound again, so SQLite needs no copy of its own.
void dadosPreparada::texto(int indice, const QString& valor)
{
    if (valor.isNull() || indice < 1 || indice > int(textos.size())) {
        sqlite3_bind_null(stmt, indice);
        return;
    }
    QByteArray& b = textos[size_t(indice - 1)];
    const int n = valor.size();
    b.resize(3 * n);
    char* o = b.data();
    const QChar* c = valor.constData();
    for (int i = 0; i < n; ++i) {
        const ushort u = c[i].unicode();
        if (u < 0x80) {
            *o++ = char(u);
        } else if (u < 0x800) {
            *o++ = char(0xC0 | (u >> 6));
            *o++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isSurrogate(u)) {
            // Pairs and strays: Qt's own conversion.
            b = valor.toUtf8();
            o = b.data() + b.size();
            break;
        } else {
            *o++ = char(0xE0 | (u >> 12));
            *o++ = char(0x80 | ((u >> 6) & 0x3F));
            *o++ = char(0x80 | (u & 0x3F));
        }
    }
    sqlite3_bind_text(stmt, indice, b.constData(), int(o - b.constData()), SQLITE_STATIC);
}

void dadosPreparada::textoNaoNulo(int indice, const QString& valor)
{
    if (valor.isNull())
        sqlite3_bind_text(stmt, indice, "", 0, SQLITE_STATIC);
    else
        texto(indice, valor);
}

bool dadosPreparada::executar()
{
    if (!stmt) {
        if (!ultimoErro.isValid())
            ultimoErro = QSqlError(QCoreApplication::translate("QSQLiteResult", "No query"), QString(),
                                   QSqlError::StatementError);
        return false;
    }
    int r = sqlite3_step(stmt);
    const bool ok = r == SQLITE_DONE || r == SQLITE_ROW;
    if (!ok) {
        // The specific code of a generic error comes with the reset.
        const int codigo = sqlite3_reset(stmt);
        if (r == SQLITE_ERROR)
            r = codigo;
        ultimoErro = erroDriver("Unable to fetch row", QSqlError::ConnectionError, r);
    } else {
        sqlite3_reset(stmt);
    }
    return ok;
}

bool dadosPreparada::proximaLinha()
{
    // Cleared only when set: a reader steps once per row.
    if (ultimoErro.isValid())
        ultimoErro = QSqlError();
    if (!stmt)
        return false;
    int r = sqlite3_step(stmt);
    if (r == SQLITE_ROW)
        return true;
    if (r != SQLITE_DONE) {
        const int codigo = sqlite3_reset(stmt);
        if (r == SQLITE_ERROR)
            r = codigo;
        ultimoErro = erroDriver("Unable to fetch row", QSqlError::ConnectionError, r);
    }
    return false;
}

QVariant dadosPreparada::valor(int coluna) const
{
    switch (sqlite3_column_type(stmt, coluna)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, coluna)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, coluna));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, coluna)),
                                   sqlite3_column_bytes(stmt, coluna)));
    case SQLITE_NULL:
        return QVariant(QVariant::String);
    default: {
        // The stored UTF-8 decoded once, by Qt: asking SQLite for UTF-16 converts it into a
        // buffer of its own first.
        const char* texto = reinterpret_cast<const char*>(sqlite3_column_text(stmt, coluna));
        const int bytes = sqlite3_column_bytes(stmt, coluna);
        return QVariant(QString::fromUtf8(texto, bytes));
    }
    }
}

void dadosPreparada::reiniciar()
{
    if (stmt)
        sqlite3_reset(stmt);
}
