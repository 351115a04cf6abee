<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Module1</name>
    <message>
        <source>comment12</source>
        <translation>clef en minuscule</translation>
    </message>
    <message>
        <source>Comment12</source>
        <translation>clef en majuscule</translation>
    </message>
    <message>
        <source>kErreur</source>
        <translation>kErreur</translation>
    </message>
</context>
</TS>
