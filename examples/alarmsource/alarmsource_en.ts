<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CAlarmSourcePlugin</name>
    <message>
        <location filename="calarmsourceplugin.cpp" line="7"/>
        <source>告警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <location filename="calarmsourceplugin.cpp" line="8"/>
        <source>使能</source>
        <translation>Enable</translation>
    </message>
    <message>
        <location filename="calarmsourceplugin.cpp" line="18"/>
        <source>告警源</source>
        <translation>Alarm Source</translation>
    </message>
</context>
</TS>
