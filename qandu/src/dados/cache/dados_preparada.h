#ifndef DADOS_PREPARADA_H
#define DADOS_PREPARADA_H

// A statement of the bulk writers, prepared once on the connection's own SQLite handle
// and run many times with its values bound by position. It keeps the rules of the
// statements made with QSqlQuery: every value is bound, a null text is NULL, and a
// failure gives the driver's error (its texts and code).

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class dadosPreparada
{
public:
    dadosPreparada() = default;
    ~dadosPreparada();
    dadosPreparada(const dadosPreparada&) = delete;
    dadosPreparada& operator=(const dadosPreparada&) = delete;

    // Prepares the statement ('?' placeholders, numbered from 1); false with the error.
    bool preparar(const QSqlDatabase& db, const QString& sql);
    bool pronta() const { return stmt != nullptr; }
    void finalizar();

    void nulo(int indice);
    void inteiro(int indice, qint64 valor);
    void real(int indice, double valor);
    // A null text is bound as NULL, as a null QString in a QSqlQuery.
    void texto(int indice, const QString& valor);
    // A null text is bound as the empty text (dadosSql::texto).
    void textoNaoNulo(int indice, const QString& valor);

    // Steps a query: true with a row to read with valor(); false at the end or on an
    // error (erro() tells which). reiniciar() makes it ready for new values.
    bool proximaLinha();
    // A column of the current row as the driver gives it: integers as qlonglong,
    // reals as double, texts as QString, NULL as a null QString.
    QVariant valor(int coluna) const;
    void reiniciar();

    // Runs the statement once and makes it ready for the next values (the caller
    // binds every parameter again before the next run).
    bool executar();
    QSqlError erro() const { return ultimoErro; }

private:
    QSqlError erroDriver(const char* texto, QSqlError::ErrorType tipo, int codigo) const;

    sqlite3* bd = nullptr;
    sqlite3_stmt* stmt = nullptr;
    QSqlError ultimoErro;
    std::vector<QByteArray> textos;   // UTF-8 of the text bound to each parameter
};

#endif // DADOS_PREPARADA_H
